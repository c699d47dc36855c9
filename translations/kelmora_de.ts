<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Schaltflächen</translation>
    </message>
</context>
<context>
    <name>AppError</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
„%1 --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>%1: cannot open a display (set DISPLAY or WAYLAND_DISPLAY, or use --help)
</source>
        <translation>%1: Keine Anzeige verfügbar (DISPLAY oder WAYLAND_DISPLAY setzen oder --help verwenden)
</translation>
    </message>
    <message>
        <source>Kelmora, a word-search puzzle game: find the hidden words in a grid of letters.</source>
        <translation>Kelmora, ein Wortsuchrätsel: Finden Sie die versteckten Wörter in einem Buchstabengitter.</translation>
    </message>
    <message>
        <source>Show these options and exit.</source>
        <translation>Diese Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Kelmora %1
</source>
        <translation>Kelmora %1
</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>the folder cannot be written</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the file could not be moved into place</source>
        <translation>die Datei konnte nicht an ihren Platz verschoben werden</translation>
    </message>
    <message>
        <source>The word list database %1 is missing and the word lists that come with Kelmora could not be copied there (%2).</source>
        <translation>Die Wortlisten-Datenbank %1 fehlt, und die mit Kelmora gelieferten Wortlisten konnten nicht dorthin kopiert werden (%2).</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>The word list database %1 is read-only. You can play, but fastest times, saved games and changes to the word lists cannot be kept.</source>
        <translation>Die Wortlisten-Datenbank %1 ist schreibgeschützt. Sie können spielen, aber Bestzeiten, gespeicherte Spiele und Änderungen an den Wortlisten können nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Eigene</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>There was an error! Continue anyway?</source>
        <translation>Es ist ein Fehler aufgetreten! Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
</context>
<context>
    <name>ExtrasArt</name>
    <message>
        <source>find every hidden word</source>
        <translation>jedes versteckte Wort finden</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>a puzzle code brings its own words and size: leave out --category, --words and --size.</source>
        <translation>ein Rätselcode bringt seine Wörter und seine Größe mit: --category, --words und --size weglassen.</translation>
    </message>
    <message>
        <source>this is not a puzzle code, or it was changed or cut short.</source>
        <translation>das ist kein Rätselcode, oder er wurde verändert oder gekürzt.</translation>
    </message>
    <message>
        <source>Make the puzzle as a PDF file and exit.</source>
        <translation>Das Rätsel als PDF-Datei erstellen und beenden.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Make the puzzle as PNG images and exit (page 2 on goes to &lt;file&gt;-2.png and so on).</source>
        <translation>Das Rätsel als PNG-Bilder erstellen und beenden (ab Seite 2 in &lt;Datei&gt;-2.png usw.).</translation>
    </message>
    <message>
        <source>Make the puzzle as SVG images and exit (pages as for PNG).</source>
        <translation>Das Rätsel als SVG-Bilder erstellen und beenden (Seiten wie bei PNG).</translation>
    </message>
    <message>
        <source>The category to take the words from: the player&apos;s word lists, then the shipped ones.</source>
        <translation>Die Kategorie, aus der die Wörter kommen: erst die eigenen Wortlisten, dann die mitgelieferten.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Take the words from a word list file (the export&apos;s format: a category line, then word;definition lines).</source>
        <translation>Die Wörter aus einer Wortlistendatei nehmen (Format des Exports: eine Kategoriezeile, dann Zeilen Wort;Definition).</translation>
    </message>
    <message>
        <source>Grid size, 1 to 50 each way (default 15x15).</source>
        <translation>Gittergröße, je Richtung 1 bis 50 (Standard 15x15).</translation>
    </message>
    <message>
        <source>WxH</source>
        <translation>BxH</translation>
    </message>
    <message>
        <source>Print the definitions as clues instead of the words.</source>
        <translation>Die Definitionen als Hinweise statt der Wörter drucken.</translation>
    </message>
    <message>
        <source>Make this many different puzzles (default 1).</source>
        <translation>So viele verschiedene Rätsel erstellen (Standard 1).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Add each puzzle&apos;s answer key.</source>
        <translation>Zu jedem Rätsel die Lösung beifügen.</translation>
    </message>
    <message>
        <source>worksheet (default) or report.</source>
        <translation>worksheet (Arbeitsblatt, Standard) oder report (Bericht).</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>The random seed: the same seed, words and size give the same puzzle.</source>
        <translation>Der Startwert des Zufalls: gleicher Startwert, gleiche Wörter und Größe ergeben dasselbe Rätsel.</translation>
    </message>
    <message>
        <source>a4 (default) or letter.</source>
        <translation>a4 (Standard) oder letter.</translation>
    </message>
    <message>
        <source>paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Resolution of PNG images, 50 to 1200 (default 150).</source>
        <translation>Auflösung der PNG-Bilder, 50 bis 1200 (Standard 150).</translation>
    </message>
    <message>
        <source>give one of --print-pdf, --export-png and --export-svg.</source>
        <translation>Bitte genau eine der Optionen --print-pdf, --export-png und --export-svg angeben.</translation>
    </message>
    <message>
        <source>give one of --category and --words.</source>
        <translation>Bitte genau eine der Optionen --category und --words angeben.</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is out of range: give WxH, each from %2 to %3.</source>
        <translation>Die Größe „%1“ liegt außerhalb des Bereichs: Bitte BxH angeben, je von %2 bis %3.</translation>
    </message>
    <message>
        <source>the count &apos;%1&apos; is out of range: give 1 to %2.</source>
        <translation>Die Anzahl „%1“ liegt außerhalb des Bereichs: Bitte 1 bis %2 angeben.</translation>
    </message>
    <message>
        <source>the seed &apos;%1&apos; is not a whole number.</source>
        <translation>Der Startwert „%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos;: give worksheet or report.</source>
        <translation>Unbekanntes Layout „%1“: Bitte worksheet oder report angeben.</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos;: give a4 or letter.</source>
        <translation>Unbekanntes Papier „%1“: Bitte a4 oder letter angeben.</translation>
    </message>
    <message>
        <source>the resolution &apos;%1&apos; is out of range: give 50 to 1200.</source>
        <translation>Die Auflösung „%1“ liegt außerhalb des Bereichs: Bitte 50 bis 1200 angeben.</translation>
    </message>
    <message>
        <source>the report layout is made only as a PDF.</source>
        <translation>Das Bericht-Layout gibt es nur als PDF.</translation>
    </message>
    <message>
        <source>the report layout prints grids up to %1 columns wide.</source>
        <translation>Das Bericht-Layout druckt Gitter mit höchstens %1 Spalten.</translation>
    </message>
    <message>
        <source>the word file &apos;%1&apos; cannot be read.</source>
        <translation>Die Wortdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>there is no category &apos;%1&apos;.</source>
        <translation>Es gibt keine Kategorie „%1“.</translation>
    </message>
    <message>
        <source>the word lists cannot be read: %1</source>
        <translation>Die Wortlisten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>there are no words to hide.</source>
        <translation>Es gibt keine Wörter zum Verstecken.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be written.</source>
        <translation>„%1“ kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PuzzleCodes</name>
    <message>
        <source>Print the puzzle code of the puzzle the other options choose.</source>
        <translation>Den Rätselcode des Rätsels ausgeben, das die anderen Optionen wählen.</translation>
    </message>
    <message>
        <source>Print the code of the puzzle of the day (today, or the day YYYY-MM-DD given after it).</source>
        <translation>Den Code des Tagesrätsels ausgeben (heute oder der danach angegebene Tag JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>Start the game on the puzzle of this code.</source>
        <translation>Das Spiel mit dem Rätsel dieses Codes starten.</translation>
    </message>
    <message>
        <source>A shipped category for --make-code.</source>
        <translation>Eine mitgelieferte Kategorie für --make-code.</translation>
    </message>
    <message>
        <source>A word list file for --make-code.</source>
        <translation>Eine Wortlistendatei für --make-code.</translation>
    </message>
    <message>
        <source>Grid size for --make-code: N or WxH (default 20).</source>
        <translation>Gittergröße für --make-code: N oder BxH (Standard 20).</translation>
    </message>
    <message>
        <source>The puzzle lists definitions (--make-code).</source>
        <translation>Das Rätsel listet Definitionen (--make-code).</translation>
    </message>
    <message>
        <source>Seed of the grid for --make-code.</source>
        <translation>Startwert des Gitters für --make-code.</translation>
    </message>
    <message>
        <source>there is no puzzle for the day &apos;%1&apos; (YYYY-MM-DD, %2 to %3).</source>
        <translation>für den Tag „%1“ gibt es kein Rätsel (JJJJ-MM-TT, %2 bis %3).</translation>
    </message>
    <message>
        <source>this is not a puzzle code, or it was changed or cut short.</source>
        <translation>das ist kein Rätselcode, oder er wurde verändert oder gekürzt.</translation>
    </message>
    <message>
        <source>this puzzle code was made by a newer version of Kelmora.</source>
        <translation>dieser Rätselcode stammt von einer neueren Version von Kelmora.</translation>
    </message>
    <message>
        <source>the words of this puzzle code are not part of this version of Kelmora.</source>
        <translation>die Wörter dieses Rätselcodes gehören nicht zu dieser Version von Kelmora.</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is no grid size (1 to 50, N or WxH).</source>
        <translation>„%1“ ist keine Gittergröße (1 bis 50, N oder BxH).</translation>
    </message>
    <message>
        <source>the seed &apos;%1&apos; is no whole number.</source>
        <translation>der Startwert „%1“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>cannot read the word list &apos;%1&apos;.</source>
        <translation>die Wortliste „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the word list &apos;%1&apos; holds no words.</source>
        <translation>die Wortliste „%1“ enthält keine Wörter.</translation>
    </message>
    <message>
        <source>there is no shipped category &apos;%1&apos;.</source>
        <translation>es gibt keine mitgelieferte Kategorie „%1“.</translation>
    </message>
    <message>
        <source>--make-code needs --category or --words.</source>
        <translation>--make-code braucht --category oder --words.</translation>
    </message>
</context>
<context>
    <name>SavedGames</name>
    <message>
        <source>The saved grid is %1 x %2 cells; a grid is 1 to 50 cells each way.</source>
        <translation>Das gespeicherte Gitter hat %1 x %2 Zellen; ein Gitter hat in jeder Richtung 1 bis 50 Zellen.</translation>
    </message>
    <message>
        <source>The saved game has no grid.</source>
        <translation>Das gespeicherte Spiel enthält kein Gitter.</translation>
    </message>
    <message>
        <source>The saved grid holds %1 cells instead of %2.</source>
        <translation>Das gespeicherte Gitter enthält %1 statt %2 Zellen.</translation>
    </message>
    <message>
        <source>The saved grid&apos;s cells are not numbered 1 to %1.</source>
        <translation>Die Zellen des gespeicherten Gitters sind nicht von 1 bis %1 nummeriert.</translation>
    </message>
    <message>
        <source>A saved cell holds more than one letter.</source>
        <translation>Eine gespeicherte Zelle enthält mehr als einen Buchstaben.</translation>
    </message>
    <message>
        <source>A saved mark lies outside the grid.</source>
        <translation>Eine gespeicherte Markierung liegt außerhalb des Gitters.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Keine reguläre Datei: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>TimesChart</name>
    <message>
        <source>Finishing times of the last games</source>
        <translation>Zeiten der letzten Spiele</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch keine beendeten Spiele</translation>
    </message>
    <message>
        <source>oldest</source>
        <translation>älteste</translation>
    </message>
    <message>
        <source>newest</source>
        <translation>neueste</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Letter grid, empty</source>
        <translation>Buchstabengitter, leer</translation>
    </message>
    <message>
        <source>Letter grid, %1, row %2, column %3</source>
        <translation>Buchstabengitter, %1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>No letters selected</source>
        <translation>Keine Buchstaben ausgewählt</translation>
    </message>
    <message>
        <source>Selected %1: %2, from row %3, column %4 to row %5, column %6</source>
        <translation>Ausgewählt %1: %2, von Zeile %3, Spalte %4 bis Zeile %5, Spalte %6</translation>
    </message>
    <message>
        <source>in %1, found</source>
        <translation>in %1, gefunden</translation>
    </message>
    <message>
        <source>in %1, shown</source>
        <translation>in %1, gezeigt</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>WordListExport</name>
    <message>
        <source>Export Word List</source>
        <translation>Wortliste exportieren</translation>
    </message>
    <message>
        <source>Please select a category first!</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus!</translation>
    </message>
    <message>
        <source>There are no words to export!</source>
        <translation>Es gibt keine Wörter zum Exportieren!</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>In Datei exportieren:</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>Word List Exported.</source>
        <translation>Wortliste exportiert.</translation>
    </message>
    <message>
        <source>The word list was not exported.</source>
        <translation>Die Wortliste wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Answer Key</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>%1 – Answer Key</source>
        <translation>%1 – Lösung</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Puzzle %1 of %2</source>
        <translation>Rätsel %1 von %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>A grid of %1 × %2 cannot be printed readably on this paper: its cells would be smaller than %3 mm. Please choose a smaller grid or larger paper.</source>
        <translation>Ein Gitter von %1 × %2 lässt sich auf diesem Papier nicht lesbar drucken: Seine Zellen wären kleiner als %3 mm. Bitte wählen Sie ein kleineres Gitter oder größeres Papier.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Licensed under the GNU General Public License, version 3 or later.</source>
        <translation>Lizenziert unter der GNU General Public License, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Your word lists, saved games and fastest times are kept in:</source>
        <translation>Ihre Wortlisten, gespeicherten Spiele und Bestzeiten liegen in:</translation>
    </message>
    <message>
        <source>Data folder</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About Kelmora</source>
        <translation>Über Kelmora</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>A word-search puzzle game.</source>
        <translation>Ein Wortsuchrätsel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmDaily</name>
    <message>
        <source>Today&apos;s Puzzle</source>
        <translation>Rätsel des Tages</translation>
    </message>
    <message>
        <source>Fastest times of the day:</source>
        <translation>Bestzeiten des Tages:</translation>
    </message>
    <message>
        <source>Days played:</source>
        <translation>Gespielte Tage:</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>no hints</source>
        <translation>ohne Hilfe</translation>
    </message>
    <message>
        <source>streak %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>%1, %2 × %3</source>
        <translation>%1, %2 × %3</translation>
    </message>
    <message>
        <source>Your history could not be read.</source>
        <translation>Ihr Verlauf konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Not finished yet.</source>
        <translation>Noch nicht gelöst.</translation>
    </message>
    <message>
        <source>Days in a row: %1</source>
        <translation>Tage in Folge: %1</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Nochmal spielen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Noch keine Zeiten</translation>
    </message>
    <message>
        <source>%1  %2  %3/%4</source>
        <translation>%1  %2  %3/%4</translation>
    </message>
    <message>
        <source>No days played yet</source>
        <translation>Noch keine Tage gespielt</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Hilfe</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Hilfen</translation>
    </message>
</context>
<context>
    <name>frmExportPuzzle</name>
    <message>
        <source>Export Puzzle</source>
        <translation>Rätsel exportieren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;PNG image</source>
        <translation>&amp;PNG-Bild</translation>
    </message>
    <message>
        <source>&amp;SVG image</source>
        <translation>&amp;SVG-Bild</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Below the grid</source>
        <translation>Unter dem Gitter</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Definitions</source>
        <translation>&amp;Definitionen</translation>
    </message>
    <message>
        <source>&amp;Name and date line</source>
        <translation>Zeile für &amp;Name und Datum</translation>
    </message>
    <message>
        <source>&amp;Answer key too</source>
        <translation>Auch die &amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>SVG images (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The puzzle was not exported: &quot;%1&quot; cannot be written.
Please choose another folder or file name.</source>
        <translation>Das Rätsel wurde nicht exportiert: „%1“ kann nicht geschrieben werden.
Bitte wählen Sie einen anderen Ordner oder Dateinamen.</translation>
    </message>
    <message>
        <source>Puzzle exported:
%1</source>
        <translation>Rätsel exportiert:
%1</translation>
    </message>
</context>
<context>
    <name>frmGridSize</name>
    <message>
        <source>Custom Grid Size</source>
        <translation>Eigene Gittergröße</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The maximum height and width is 50.</source>
        <translation>Höhe und Breite betragen höchstens 50.</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>The width and height must be numbers from 1 to 50.</source>
        <translation>Breite und Höhe müssen Zahlen von 1 bis 50 sein.</translation>
    </message>
    <message>
        <source>Change the height</source>
        <translation>Höhe ändern</translation>
    </message>
    <message>
        <source>Change the width</source>
        <translation>Breite ändern</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Choose a category from the Categories menu. A new grid appears with its word list on the left, and the clock starts.</source>
        <translation>Wählen Sie eine Kategorie im Menü „Kategorien“. Ein neues Gitter erscheint mit seiner Wortliste links daneben, und die Uhr läuft los.</translation>
    </message>
    <message>
        <source>Press the left mouse button on the first letter of a word and drag along the row, column or diagonal to its last letter. Release: the selection stays.</source>
        <translation>Drücken Sie die linke Maustaste auf dem ersten Buchstaben eines Wortes und ziehen Sie entlang der Zeile, Spalte oder Diagonale bis zu seinem letzten Buchstaben. Lassen Sie los: Die Auswahl bleibt stehen.</translation>
    </message>
    <message>
        <source>Tick the word in the list. If your selection spells it, it is marked and locked; otherwise the tick is refused.</source>
        <translation>Haken Sie das Wort in der Liste ab. Ergibt Ihre Auswahl das Wort, wird es markiert und gesperrt; andernfalls wird der Haken abgelehnt.</translation>
    </message>
    <message>
        <source>Find every word to stop the clock. The five fastest times per category, grid size and word mode are kept with your name and a victory message.</source>
        <translation>Finden Sie alle Wörter, um die Uhr anzuhalten. Die fünf besten Zeiten je Kategorie, Gittergröße und Wortmodus werden mit Ihrem Namen und einer Siegesbotschaft gespeichert.</translation>
    </message>
    <message>
        <source>&quot;Find Word...&quot; and &quot;I Give up! Find all.&quot; show words in the grid and cost 50 seconds for each word shown.</source>
        <translation>„Wort finden...“ und „Ich gebe auf! Alle finden.“ zeigen Wörter im Gitter und kosten 50 Sekunden je gezeigtem Wort.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>New game in the same category</source>
        <translation>Neues Spiel in derselben Kategorie</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <translation>Ein gespeichertes Spiel öffnen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Save the game</source>
        <translation>Das Spiel speichern</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spielen mit der Tastatur</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Move between the word list, the definition and the grid</source>
        <translation>Zwischen Wortliste, Definition und Gitter wechseln</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the cursor in the grid</source>
        <translation>Den Cursor im Gitter bewegen</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Leertaste oder Eingabetaste</translation>
    </message>
    <message>
        <source>Start a selection at the cursor; again at the word&apos;s last letter to end it</source>
        <translation>Eine Auswahl am Cursor beginnen; am letzten Buchstaben des Wortes erneut drücken, um sie zu beenden</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Drop the selection</source>
        <translation>Die Auswahl verwerfen</translation>
    </message>
    <message>
        <source>Space in the word list</source>
        <translation>Leertaste in der Wortliste</translation>
    </message>
    <message>
        <source>Tick the current word</source>
        <translation>Das aktuelle Wort abhaken</translation>
    </message>
    <message>
        <source>Kelmora Help</source>
        <translation>Kelmora-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s row aloud (with a screen reader)</source>
        <translation>Die Zeile des Cursors vorlesen (mit einem Bildschirmleser)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s column aloud</source>
        <translation>Die Spalte des Cursors vorlesen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Read the selection&apos;s letters with its first and last cell</source>
        <translation>Die Buchstaben der Auswahl mit ihrer ersten und letzten Zelle vorlesen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s row and column, its letter and the words found there</source>
        <translation>Zeile und Spalte des Cursors vorlesen, seinen Buchstaben und die dort gefundenen Wörter</translation>
    </message>
    <message>
        <source>Ctrl++ or Ctrl+-</source>
        <translation>Strg++ oder Strg+-</translation>
    </message>
    <message>
        <source>Bigger or smaller letters in the grid (also Ctrl with the mouse wheel)</source>
        <translation>Größere oder kleinere Buchstaben im Gitter (auch Strg mit dem Mausrad)</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Strg+0</translation>
    </message>
    <message>
        <source>The grid&apos;s letters at their actual size</source>
        <translation>Die Buchstaben des Gitters in Originalgröße</translation>
    </message>
</context>
<context>
    <name>frmImport</name>
    <message>
        <source>
%1 line was skipped (it held a control character, such as NUL).</source>
        <translation>
%1 Zeile wurde übersprungen (sie enthielt ein Steuerzeichen, etwa NUL).</translation>
    </message>
    <message>
        <source>
%1 lines were skipped (they held control characters, such as NUL).</source>
        <translation>
%1 Zeilen wurden übersprungen (sie enthielten Steuerzeichen, etwa NUL).</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Word List Imported.

%1 word imported.</source>
        <translation>Wortliste importiert.

%1 Wort importiert.</translation>
    </message>
    <message>
        <source>Word List Imported.

%1 words imported.</source>
        <translation>Wortliste importiert.

%1 Wörter importiert.</translation>
    </message>
    <message>
        <source>
%1 line was skipped (blank, or a word longer than 50 characters).</source>
        <translation>
%1 Zeile wurde übersprungen (leer oder ein Wort mit mehr als 50 Zeichen).</translation>
    </message>
    <message>
        <source>
%1 lines were skipped (blank, or a word longer than 50 characters).</source>
        <translation>
%1 Zeilen wurden übersprungen (leer oder ein Wort mit mehr als 50 Zeichen).</translation>
    </message>
    <message>
        <source>
%1 line held no &quot;%2&quot;; it was imported as a word without a definition.</source>
        <translation>
%1 Zeile enthielt kein „%2“; sie wurde als Wort ohne Definition importiert.</translation>
    </message>
    <message>
        <source>
%1 lines held no &quot;%2&quot;; each was imported as a word without a definition.</source>
        <translation>
%1 Zeilen enthielten kein „%2“; jede wurde als Wort ohne Definition importiert.</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Wortliste importieren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>D&amp;urchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Refresh List</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>First Row Contains Category &amp;Name</source>
        <translation>Erste Zeile enthält &amp;Kategorienamen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>&amp;Preview of file:</source>
        <translation>&amp;Vorschau der Datei:</translation>
    </message>
    <message>
        <source>&amp;Category Name:</source>
        <translation>Kategorie&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Definition Seperator:</source>
        <translation>&amp;Trennzeichen der Definition:</translation>
    </message>
    <message>
        <source>Select word list</source>
        <translation>Wortliste auswählen</translation>
    </message>
    <message>
        <source>Text Documents (*.txt)</source>
        <translation>Textdokumente (*.txt)</translation>
    </message>
    <message>
        <source>Please specify a correct file name!</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen an!</translation>
    </message>
    <message>
        <source>The file could not be read.
%1</source>
        <translation>Die Datei konnte nicht gelesen werden.
%1</translation>
    </message>
    <message>
        <source>Please specify a correct filename!</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen an!</translation>
    </message>
    <message>
        <source>The file does not contain contents!</source>
        <translation>Die Datei hat keinen Inhalt!</translation>
    </message>
    <message>
        <source>Please specify a category name!</source>
        <translation>Bitte geben Sie einen Kategorienamen an!</translation>
    </message>
    <message>
        <source>Please specify a seperator!</source>
        <translation>Bitte geben Sie ein Trennzeichen an!</translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.
%1</source>
        <translation>Die Datei konnte nicht gelesen werden, daher wurde nichts importiert.
%1</translation>
    </message>
    <message>
        <source>Importing words...</source>
        <translation>Wörter werden importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was imported.</source>
        <translation>Der Import wurde abgebrochen; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The word list was not imported; nothing was written.</source>
        <translation>Die Wortliste wurde nicht importiert; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Please specify a category name of at most %1 characters!</source>
        <translation>Bitte geben Sie einen Kategorienamen mit höchstens %1 Zeichen an!</translation>
    </message>
    <message>
        <source>The file holds no word that can be imported, so no category was added.</source>
        <translation>Die Datei enthält kein Wort, das importiert werden kann; es wurde keine Kategorie angelegt.</translation>
    </message>
    <message>
        <source>
%1 line was skipped (longer than 64 KB).</source>
        <translation>
%1 Zeile wurde übersprungen (länger als 64 KB).</translation>
    </message>
    <message>
        <source>
%1 lines were skipped (longer than 64 KB).</source>
        <translation>
%1 Zeilen wurden übersprungen (länger als 64 KB).</translation>
    </message>
    <message>
        <source>Definition Seperator</source>
        <translation>Trennzeichen der Definition</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Un&amp;pause</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Hide Timer</source>
        <translation>Uhr ausblenden</translation>
    </message>
    <message>
        <source>Show Timer</source>
        <translation>Uhr einblenden</translation>
    </message>
    <message>
        <source>No Categories Available</source>
        <translation>Keine Kategorien vorhanden</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Word List:</source>
        <translation>Wortliste:</translation>
    </message>
    <message>
        <source>Words that did not fit</source>
        <translation>Nicht untergebrachte Wörter</translation>
    </message>
    <message>
        <source>Select a Category from the Categories menu to begin!</source>
        <translation>Wählen Sie im Menü „Kategorien“ eine aus!</translation>
    </message>
    <message>
        <source>Please Wait while grid loads...</source>
        <translation>Bitte warten, Gitter lädt...</translation>
    </message>
    <message>
        <source>Game is paused. Press F5 to continue, or select Unpause from the menu.</source>
        <translation>Das Spiel ist angehalten. Weiter mit F5 oder mit „Fortsetzen“ im Menü.</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Space ticks the word selected in the grid</source>
        <translation>Die Leertaste hakt das im Gitter ausgewählte Wort ab</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Letter grid</source>
        <translation>Buchstabengitter</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Eigene &amp;Größe...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Words</source>
        <translation>&amp;Wörter</translation>
    </message>
    <message>
        <source>&amp;Definitions</source>
        <translation>&amp;Definitionen</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Pr&amp;int...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Fastest Times...</source>
        <translation>Bes&amp;tenliste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Add/Edit Categories...</source>
        <translation>Kategorien &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Find &amp;Word...</source>
        <translation>&amp;Wort finden...</translation>
    </message>
    <message>
        <source>I &amp;Give up! Find all.</source>
        <translation>Ich &amp;gebe auf! Alle finden.</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day...</source>
        <translation>&amp;Tipp des Tages...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Kelmora</translation>
    </message>
    <message>
        <source>Please select a category first!</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus!</translation>
    </message>
    <message>
        <source>Start New Game</source>
        <translation>Neues Spiel starten</translation>
    </message>
    <message>
        <source>This category no longer exists.
Please choose another one from the Categories menu.</source>
        <translation>Diese Kategorie gibt es nicht mehr.
Bitte wählen Sie im Menü „Kategorien“ eine andere.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; has no words.
Please add words to it, or choose another category.</source>
        <translation>Die Kategorie „%1“ enthält keine Wörter.
Bitte fügen Sie Wörter hinzu oder wählen Sie eine andere Kategorie.</translation>
    </message>
    <message>
        <source>No direction is allowed for hiding words, so no word could be hidden.
Please allow at least one direction in Properties.</source>
        <translation>Zum Verstecken der Wörter ist keine Richtung erlaubt, daher konnte kein Wort versteckt werden.
Bitte erlauben Sie unter „Einstellungen“ mindestens eine Richtung.</translation>
    </message>
    <message>
        <source>None of the words fit in a grid of this size (%1 × %2).
Please choose a larger grid.</source>
        <translation>Keines der Wörter passt in ein Gitter dieser Größe (%1 × %2).
Bitte wählen Sie ein größeres Gitter.</translation>
    </message>
    <message>
        <source>%1 of %2 words did not fit in %3 × %4</source>
        <translation>%1 von %2 Wörtern passten nicht in %3 × %4</translation>
    </message>
    <message>
        <source>Start new game?</source>
        <translation>Neues Spiel starten?</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Gitter speichern</translation>
    </message>
    <message>
        <source>(deleted category)</source>
        <translation>(gelöschte Kategorie)</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Gitter drucken</translation>
    </message>
    <message>
        <source>The maximum is 21 columns wide. Please change the grid size.</source>
        <translation>Gedruckt werden können höchstens 21 Spalten. Bitte ändern Sie die Gittergröße.</translation>
    </message>
    <message>
        <source>Sorry that word is not found.</source>
        <translation>Dieses Wort wurde leider nicht gefunden.</translation>
    </message>
    <message>
        <source>Please type the word here.
Note: You will recieve a 50 second penalty.</source>
        <translation>Bitte geben Sie hier das Wort ein.
Hinweis: Dafür erhalten Sie 50 Strafsekunden.</translation>
    </message>
    <message>
        <source>Cheater!</source>
        <translation>Geschummelt!</translation>
    </message>
    <message>
        <source>Could not find the word!</source>
        <translation>Das Wort wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Are you sure you want to give up?
Note: You will recieve a 50 second penalty for each word.</source>
        <translation>Möchten Sie wirklich aufgeben?
Hinweis: Für jedes Wort erhalten Sie 50 Strafsekunden.</translation>
    </message>
    <message>
        <source>All words could not be found.</source>
        <translation>Nicht alle Wörter konnten gefunden werden.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Words found</source>
        <translation>Gefundene Wörter</translation>
    </message>
    <message>
        <source>Found %1 of %2</source>
        <translation>Gefunden: %1 von %2</translation>
    </message>
    <message>
        <source>Save the game in progress?</source>
        <translation>Das laufende Spiel speichern?</translation>
    </message>
    <message>
        <source>tick box, ticked</source>
        <translation>Kontrollkästchen, abgehakt</translation>
    </message>
    <message>
        <source>tick box, not ticked</source>
        <translation>Kontrollkästchen, nicht abgehakt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Grid vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste des Gitters</translation>
    </message>
    <message>
        <source>Grid horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste des Gitters</translation>
    </message>
    <message>
        <source>Grid corner</source>
        <translation>Gitterecke</translation>
    </message>
    <message>
        <source>Game message</source>
        <translation>Spielhinweis</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Game paused at %1 seconds. Press F5 to go on.</source>
        <translation>Spiel bei %1 Sekunden angehalten. Drücken Sie F5, um fortzufahren.</translation>
    </message>
    <message>
        <source>Game resumed at %1 seconds.</source>
        <translation>Spiel bei %1 Sekunden fortgesetzt.</translation>
    </message>
    <message>
        <source>%1, %2 by %3, %4 words, %5 did not fit</source>
        <translation>%1, %2 mal %3, %4 Wörter, %5 passten nicht</translation>
    </message>
    <message>
        <source>%1, %2 by %3, %4 words</source>
        <translation>%1, %2 mal %3, %4 Wörter</translation>
    </message>
    <message>
        <source>Found %1, %2 of %3</source>
        <translation>%1 gefunden, %2 von %3</translation>
    </message>
    <message>
        <source>All words found in %1 seconds. The game is over.</source>
        <translation>Alle Wörter in %1 Sekunden gefunden. Das Spiel ist zu Ende.</translation>
    </message>
    <message>
        <source>%1 is shown in the grid; %2 seconds are added to your time.</source>
        <translation>%1 wird im Gitter gezeigt; Ihrer Zeit werden %2 Sekunden hinzugefügt.</translation>
    </message>
    <message>
        <source>Every word is shown in the grid; %1 seconds are added to your time.</source>
        <translation>Alle Wörter werden im Gitter gezeigt; Ihrer Zeit werden %1 Sekunden hinzugefügt.</translation>
    </message>
    <message>
        <source>Diffic&amp;ulty</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Puzzle...</source>
        <translation>Tages&amp;rätsel...</translation>
    </message>
    <message>
        <source>Cop&amp;y Puzzle Code</source>
        <translation>Rätselcode &amp;kopieren</translation>
    </message>
    <message>
        <source>Open Puzzle Co&amp;de...</source>
        <translation>Rätsel&amp;code öffnen...</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>St&amp;atistik...</translation>
    </message>
    <message>
        <source>Difficulty %1: the next game is %2 × %2.</source>
        <translation>Schwierigkeit %1: das nächste Spiel hat %2 × %2.</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Shared puzzle</source>
        <translation>Geteiltes Rätsel</translation>
    </message>
    <message>
        <source>This is not a puzzle code, or it was changed or cut short.
Please copy the whole code again.</source>
        <translation>Das ist kein Rätselcode, oder er wurde verändert oder gekürzt.
Bitte kopieren Sie den ganzen Code noch einmal.</translation>
    </message>
    <message>
        <source>This puzzle code was made by a newer version of Kelmora.
Please update Kelmora to open it.</source>
        <translation>Dieser Rätselcode stammt von einer neueren Version von Kelmora.
Bitte aktualisieren Sie Kelmora, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; of this puzzle code is not part of this version of Kelmora.</source>
        <translation>Die Wortliste „%1“ dieses Rätselcodes gehört nicht zu dieser Version von Kelmora.</translation>
    </message>
    <message>
        <source>This puzzle code was made with another version of the word list &quot;%1&quot;.</source>
        <translation>Dieser Rätselcode wurde mit einer anderen Fassung der Wortliste „%1“ erstellt.</translation>
    </message>
    <message>
        <source>Open Puzzle Code</source>
        <translation>Rätselcode öffnen</translation>
    </message>
    <message>
        <source>The puzzle code is on the clipboard.</source>
        <translation>Der Rätselcode ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Please paste the puzzle code here:</source>
        <translation>Bitte fügen Sie hier den Rätselcode ein:</translation>
    </message>
    <message>
        <source>There is no puzzle for this day.</source>
        <translation>Für diesen Tag gibt es kein Rätsel.</translation>
    </message>
    <message>
        <source>Today&apos;s Puzzle</source>
        <translation>Rätsel des Tages</translation>
    </message>
    <message>
        <source>You found every word in %1.</source>
        <translation>Sie haben alle Wörter in %1 gefunden.</translation>
    </message>
    <message>
        <source>did not fit</source>
        <translation>passte nicht ins Gitter</translation>
    </message>
    <message>
        <source>Word list width</source>
        <translation>Breite der Wortliste</translation>
    </message>
    <message>
        <source>Drag to widen or narrow the word list</source>
        <translation>Ziehen, um die Wortliste breiter oder schmaler zu machen</translation>
    </message>
    <message>
        <source>F&amp;ull Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Export Puzzle...</source>
        <translation>Rätsel e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export Puzzle</source>
        <translation>Rätsel exportieren</translation>
    </message>
</context>
<context>
    <name>frmNewHigh</name>
    <message>
        <source>Congrats! You came in</source>
        <translation>Glückwunsch! Sie haben Platz</translation>
    </message>
    <message>
        <source>High Score!</source>
        <translation>Bestzeit!</translation>
    </message>
    <message>
        <source>You got a Fast Time!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>place! Please Enter a name, and a victory message in the boxes below:</source>
        <translation>erreicht! Bitte geben Sie unten einen Namen und eine Siegesbotschaft ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Victory Message:</source>
        <translation>Siegesbotschaft:</translation>
    </message>
    <message>
        <source>Victory Message</source>
        <translation>Siegesbotschaft</translation>
    </message>
    <message>
        <source>A new fastest time, place %1. Type your name and a message, then choose OK.</source>
        <translation>Eine neue Bestzeit, Platz %1. Geben Sie Ihren Namen und eine Nachricht ein und wählen Sie dann OK.</translation>
    </message>
    <message>
        <source>Congrats! You came in place %1! Please Enter a name, and a victory message in the boxes below:</source>
        <translation>Glückwunsch! Sie haben Platz %1 erreicht! Bitte geben Sie unten einen Namen und eine Siegesbotschaft ein:</translation>
    </message>
</context>
<context>
    <name>frmPrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Report Heading:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Print Words</source>
        <translation>Wörter drucken</translation>
    </message>
    <message>
        <source>Print Definitions</source>
        <translation>Definitionen drucken</translation>
    </message>
    <message>
        <source>Print Answer Key</source>
        <translation>Lösung drucken</translation>
    </message>
    <message>
        <source>Preview...</source>
        <translation>Vorschau...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>Name and date line</source>
        <translation>Zeile für Name und Datum</translation>
    </message>
    <message>
        <source>Copies of different puzzles:</source>
        <translation>Exemplare verschiedener Rätsel:</translation>
    </message>
    <message>
        <source>All answer keys at the end</source>
        <translation>Alle Lösungen am Ende</translation>
    </message>
    <message>
        <source>Print Grid</source>
        <translation>Gitter drucken</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Words or definitions</source>
        <translation>Wörter oder Definitionen</translation>
    </message>
</context>
<context>
    <name>frmProperties</name>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Diagonal Left Up</source>
        <translation>Diagonal links oben</translation>
    </message>
    <message>
        <source>Diagonal Left Down</source>
        <translation>Diagonal links unten</translation>
    </message>
    <message>
        <source>Diagonal Right Up</source>
        <translation>Diagonal rechts oben</translation>
    </message>
    <message>
        <source>Diagonal Right Down</source>
        <translation>Diagonal rechts unten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Grid Properties</source>
        <translation>Gittereinstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Grid Background Color:</source>
        <translation>Hintergrundfarbe des Gitters:</translation>
    </message>
    <message>
        <source>Cell Background Color:</source>
        <translation>Hintergrundfarbe der Zellen:</translation>
    </message>
    <message>
        <source>Selected Cell Color:</source>
        <translation>Farbe ausgewählter Zellen:</translation>
    </message>
    <message>
        <source>Locked Cell Color:</source>
        <translation>Farbe gefundener Wörter:</translation>
    </message>
    <message>
        <source>Cell Font Color:</source>
        <translation>Schriftfarbe der Zellen:</translation>
    </message>
    <message>
        <source>Default Width:</source>
        <translation>Standardbreite:</translation>
    </message>
    <message>
        <source>Default Height:</source>
        <translation>Standardhöhe:</translation>
    </message>
    <message>
        <source>Circle Mode:</source>
        <translation>Markierungsart:</translation>
    </message>
    <message>
        <source>C  I  R  C  L  E</source>
        <translation>K  R  E  I  S</translation>
    </message>
    <message>
        <source>H  I  G  H  L  I  G  H  T</source>
        <translation>M  A  R  K  I  E  R  T</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Word Directions</source>
        <translation>Wortrichtungen</translation>
    </message>
    <message>
        <source>Word Mode</source>
        <translation>Wortmodus</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>The maximum height and width is 50.</source>
        <translation>Höhe und Breite betragen höchstens 50.</translation>
    </message>
    <message>
        <source>The default width and height must be numbers from 1 to 50.</source>
        <translation>Standardbreite und -höhe müssen Zahlen von 1 bis 50 sein.</translation>
    </message>
    <message>
        <source>Please select at least one word direction!</source>
        <translation>Bitte wählen Sie mindestens eine Wortrichtung aus!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>&amp;Tick a word as soon as it is selected</source>
        <translation>Wort gleich beim Aus&amp;wählen abhaken</translation>
    </message>
    <message>
        <source>Play &amp;sounds</source>
        <translation>&amp;Töne abspielen</translation>
    </message>
    <message>
        <source>Tick a word as soon as it is selected</source>
        <translation>Wort gleich beim Auswählen abhaken</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>Töne abspielen</translation>
    </message>
    <message>
        <source>Circle Mode</source>
        <translation>Markierungsart</translation>
    </message>
    <message>
        <source>No second &amp;copies of words</source>
        <translation>Keine &amp;doppelten Wörter im Gitter</translation>
    </message>
    <message>
        <source>No second copies of words</source>
        <translation>Keine doppelten Wörter im Gitter</translation>
    </message>
</context>
<context>
    <name>frmSave</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Currently Saved Games:</source>
        <translation>&amp;Gespeicherte Spiele:</translation>
    </message>
    <message>
        <source>Currently Saved Games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open Game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save Kelmora</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Please specify a name first!</source>
        <translation>Bitte geben Sie zuerst einen Namen an!</translation>
    </message>
    <message>
        <source>Would you like to replace the existing game called %1?</source>
        <translation>Möchten Sie das vorhandene Spiel „%1“ ersetzen?</translation>
    </message>
    <message>
        <source>Kelmora Saved.</source>
        <translation>Spiel gespeichert.</translation>
    </message>
    <message>
        <source>Please select a saved game in the list.</source>
        <translation>Bitte wählen Sie ein gespeichertes Spiel in der Liste aus.</translation>
    </message>
    <message>
        <source>Open Kelmora</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>The saved game no longer exists.</source>
        <translation>Das gespeicherte Spiel gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>This saved game cannot be opened. %1</source>
        <translation>Dieses gespeicherte Spiel kann nicht geöffnet werden. %1</translation>
    </message>
    <message>
        <source>Delete Game</source>
        <translation>Spiel löschen</translation>
    </message>
    <message>
        <source>Please select a game from the list first!</source>
        <translation>Bitte wählen Sie zuerst ein Spiel aus der Liste aus!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected game?</source>
        <translation>Möchten Sie das ausgewählte Spiel wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>frmScores</name>
    <message>
        <source>Fastest Times</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Place %1; shows the winner&apos;s message</source>
        <translation>Platz %1; zeigt die Siegesbotschaft</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Zeiten löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Winner&apos;s message:</source>
        <translation>Siegesbotschaft:</translation>
    </message>
    <message>
        <source>Winner&apos;s message</source>
        <translation>Siegesbotschaft</translation>
    </message>
    <message>
        <source>    Words</source>
        <translation>    Wörter</translation>
    </message>
    <message>
        <source>    Definitions</source>
        <translation>    Definitionen</translation>
    </message>
    <message>
        <source>Please select a category from the list first!</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus der Liste aus!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the scores for the selected category?</source>
        <translation>Möchten Sie die Zeiten der ausgewählten Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>Grid sizes</source>
        <translation>Gittergrößen</translation>
    </message>
    <message>
        <source>Word modes</source>
        <translation>Wortmodi</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue...</source>
        <translation>Klicken Sie, um fortzufahren...</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Einführung</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hilfen</translation>
    </message>
    <message>
        <source>Finishing times of the last 30 games of the chosen row:</source>
        <translation>Zeiten der letzten 30 Spiele der gewählten Zeile:</translation>
    </message>
    <message>
        <source>&amp;Reset Statistics...</source>
        <translation>Statistik &amp;zurücksetzen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your statistics could not be read, so none are shown.
Your games and word lists are not affected.</source>
        <translation>Ihre Statistik konnte nicht gelesen werden und wird daher nicht gezeigt.
Ihre Spiele und Wortlisten sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Shared puzzle</source>
        <translation>Geteiltes Rätsel</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Are you sure you want to forget every game and every day played?
Fastest times are kept.</source>
        <translation>Möchten Sie wirklich alle Spiele und alle gespielten Tage vergessen?
Die Bestzeiten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
</context>
<context>
    <name>frmTip</name>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next Tip</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;Show Tips at Startup</source>
        <translation>Tipps beim &amp;Start anzeigen</translation>
    </message>
    <message>
        <source>There are no tips.</source>
        <translation>Es gibt keine Tipps.</translation>
    </message>
</context>
<context>
    <name>frmWords</name>
    <message>
        <source>--    Instructions    --
 
Select a category from the category list. The words 
in that category will load in the word list. Type a 
new word, and click &apos;Add&apos; to add it the list. To 
delete a word from the list, select it, then press 
&apos;Delete&apos; on your keyboard.
 
To Add a new category, type the name in the 
&apos;Categories&apos; box, and type a description in the 
&apos;Category Description&apos; box. Click &apos;Add Category&apos; to 
add the category. You can then add words to the 
new category. Click &apos;Delete Category&apos; to remove 
the selected category.
</source>
        <translation>--    Anleitung    --
 
Wählen Sie eine Kategorie aus der Kategorienliste. 
Ihre Wörter erscheinen dann in der Wortliste. 
Geben Sie ein neues Wort ein und klicken Sie auf 
&apos;Hinzufügen&apos;, um es der Liste hinzuzufügen. Um ein 
Wort zu löschen, wählen Sie es aus und drücken 
Sie die Taste &apos;Entf&apos;.
 
Um eine neue Kategorie anzulegen, geben Sie den 
Namen in das Feld &apos;Kategorien&apos; und eine 
Beschreibung in das Feld &apos;Kategoriebeschreibung&apos; 
ein. Klicken Sie auf &apos;Kategorie anlegen&apos;, um die 
Kategorie anzulegen. Danach können Sie der neuen 
Kategorie Wörter hinzufügen. Klicken Sie neben 
&apos;Kategorie ändern&apos; auf &apos;Löschen&apos;, um die 
ausgewählte Kategorie zu entfernen.
</translation>
    </message>
    <message>
        <source>Words Input</source>
        <translation>Wörter bearbeiten</translation>
    </message>
    <message>
        <source>Select Category...</source>
        <translation>Kategorie wählen...</translation>
    </message>
    <message>
        <source>C&amp;hange Name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Add &amp;Category</source>
        <translation>Kategorie &amp;anlegen</translation>
    </message>
    <message>
        <source>U&amp;pdate Category</source>
        <translation>Kategorie ände&amp;rn</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Update Word</source>
        <translation>Wort ändern</translation>
    </message>
    <message>
        <source>Delete Word</source>
        <translation>Wort löschen</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Cate&amp;gories:</source>
        <translation>&amp;Kategorien:</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Wörter:</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>New W&amp;ord:</source>
        <translation>Neues W&amp;ort:</translation>
    </message>
    <message>
        <source>De&amp;finition:</source>
        <translation>&amp;Definition:</translation>
    </message>
    <message>
        <source>Category D&amp;escription:</source>
        <translation>Kategorie&amp;beschreibung:</translation>
    </message>
    <message>
        <source>The category name already exists. Would you like to update the existing category?</source>
        <translation>Diesen Kategorienamen gibt es bereits. Möchten Sie die vorhandene Kategorie aktualisieren?</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie anlegen</translation>
    </message>
    <message>
        <source>Please specify a unique name!</source>
        <translation>Bitte geben Sie einen eindeutigen Namen an!</translation>
    </message>
    <message>
        <source>Add Word</source>
        <translation>Wort hinzufügen</translation>
    </message>
    <message>
        <source>Please select a category first!</source>
        <translation>Bitte wählen Sie zuerst eine Kategorie aus!</translation>
    </message>
    <message>
        <source>Please type in a word first!</source>
        <translation>Bitte geben Sie zuerst ein Wort ein!</translation>
    </message>
    <message>
        <source>The word: %1 failed to add.</source>
        <translation>Das Wort %1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Please select a word to update first!</source>
        <translation>Bitte wählen Sie zuerst das Wort aus, das geändert werden soll!</translation>
    </message>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Word Updated.</source>
        <translation>Wort geändert.</translation>
    </message>
    <message>
        <source>Please select a word from the list first!</source>
        <translation>Bitte wählen Sie zuerst ein Wort aus der Liste aus!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this word?</source>
        <translation>Möchten Sie dieses Wort wirklich löschen?</translation>
    </message>
    <message>
        <source>Please specify a category name!</source>
        <translation>Bitte geben Sie einen Kategorienamen an!</translation>
    </message>
    <message>
        <source>Update Category</source>
        <translation>Kategorie ändern</translation>
    </message>
    <message>
        <source>Please select a category to update!</source>
        <translation>Bitte wählen Sie die Kategorie aus, die geändert werden soll!</translation>
    </message>
    <message>
        <source>Category Updated.</source>
        <translation>Kategorie geändert.</translation>
    </message>
    <message>
        <source>Change Category Name</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Please enter new category name:</source>
        <translation>Bitte geben Sie den neuen Kategorienamen ein:</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this category? All words associated with the category will be lost also.</source>
        <translation>Möchten Sie diese Kategorie wirklich löschen? Alle Wörter der Kategorie gehen dabei ebenfalls verloren.</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Please specify a category name of at most %1 characters!</source>
        <translation>Bitte geben Sie einen Kategorienamen mit höchstens %1 Zeichen an!</translation>
    </message>
</context>
<context>
    <name>rptSearch</name>
    <message>
        <source>Kelmora</source>
        <translation>Kelmora</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Lösung</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
</TS>
