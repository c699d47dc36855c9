// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

#include <array>
#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

/// The game's three short sounds, played only when the player turned them
/// on. The audio stack loads on the first sound, not at start-up; a missing
/// file or no sound device stays silent and is never an error.
class GameSounds : public QObject {
    Q_OBJECT
public:
    enum class Sound { Found, Refused, Finished };

    explicit GameSounds(QObject* parent = nullptr);
    ~GameSounds() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    void play(Sound sound);
    /// The file of a sound, beside the program; the empty text when it is missing.
    static QString fileOf(Sound sound);
    /// A sound's samples as a 16-bit PCM wave file holds them.
    struct Pcm {
        int sampleRate = 0;
        int channels = 0;
        QByteArray samples;
    };
    /// The samples of a 16-bit PCM wave file; nothing for anything else.
    static std::optional<Pcm> readWave(const QByteArray& bytes);
    /// How many sounds were asked for while enabled (tests read it).
    int played() const { return m_played; }
    /// The same, for one sound.
    int played(Sound sound) const { return m_playedEach[size_t(sound)]; }

private:
    bool m_enabled = false;
    int m_played = 0;
    std::array<int, 3> m_playedEach{};
    struct Playing {
        std::unique_ptr<QBuffer> data;
        std::unique_ptr<QAudioSink> sink;
        ~Playing();
    };
    std::array<Pcm, 3> m_pcm{};
    std::array<Playing, 3> m_playing{};
};
