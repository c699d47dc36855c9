// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QCommandLineParser;

/// Puzzles made to files from the command line, without a window.
class PuzzleMaker {
    Q_DECLARE_TR_FUNCTIONS(PuzzleMaker)
public:
    enum class Output { Pdf, Png, Svg };
    enum class Layout { Worksheet, Report };

    struct Request {
        Output output = Output::Pdf;
        QString file;
        QString category;
        QString wordsFile;
        int width = 15;
        int height = 15;
        bool definitions = false;
        int count = 1;
        bool answers = false;
        Layout layout = Layout::Worksheet;
        std::optional<std::uint64_t> seed;
        bool letter = false;
        int dpi = 150;
        /// A checked puzzle code: its grid is the first puzzle, and its words,
        /// size and word mode are the puzzle's.
        QString code;
    };

    /// The maker's options, added to the program's parser.
    PuzzleMaker();
    void addOptions(QCommandLineParser& parser) const;
    /// True when the command line asks for a file to be made.
    bool requested(const QCommandLineParser& parser) const;
    /// The request the command line makes, or nothing with the reason in problem.
    /// With a puzzle code the words come from it, so neither --category nor --words is asked for.
    std::optional<Request> read(const QCommandLineParser& parser, QString& problem,
                                const QString& code = QString()) const;

    /// Makes the files; returns 0, or 2 with the reason in problem and nothing written.
    static int make(const Request& request, QString& problem);

    /// The puzzle choices that the code commands share with the maker.
    const QCommandLineOption& categoryOption() const { return m_category; }
    const QCommandLineOption& wordsOption() const { return m_words; }
    const QCommandLineOption& sizeOption() const { return m_size; }
    const QCommandLineOption& definitionsOption() const { return m_definitions; }
    const QCommandLineOption& seedOption() const { return m_seed; }

private:
    QCommandLineOption m_pdf, m_png, m_svg, m_category, m_words, m_size, m_definitions, m_count, m_answers,
        m_layout, m_seed, m_paper, m_dpi;
};
