<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Wählen Sie zum Start im Menü „Kategorien“ eine Kategorie!</translation>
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
</context>
</TS>
