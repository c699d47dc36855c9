// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GameSounds.h"

#include "platform/Folders.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QtEndian>

namespace {
const char* const kFiles[] = {"sounds/found.wav", "sounds/refused.wav", "sounds/finished.wav"};
/// Each play opens its stream with this much buffer: a replayed sound effect
/// shrinks its own buffer each time until nothing is heard.
constexpr int kBufferMilliseconds = 200;
/// Silence played first, so the stream is running before the sound begins.
constexpr int kLeadMilliseconds = 60;
/// Silence played last: the stream stops as soon as the sink has handed over
/// its last bytes, dropping what the server still holds, so that must be silence.
constexpr int kTailMilliseconds = kBufferMilliseconds + 60;
} // namespace

GameSounds::GameSounds(QObject* parent)
    : QObject(parent)
{
}

GameSounds::~GameSounds() = default;

GameSounds::Playing::~Playing()
{
    // The sink reads from the buffer: it goes first.
    sink.reset();
}

QString GameSounds::fileOf(Sound sound)
{
    const QString file = ProgramFolder::file(QString::fromLatin1(kFiles[int(sound)]));
    return QFileInfo::exists(file) ? file : QString();
}

std::optional<GameSounds::Pcm> GameSounds::readWave(const QByteArray& bytes)
{
    // 16-bit PCM only: the game ships its own three files.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Pcm out;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (size > quint32(bytes.size() - body))
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const char* f = bytes.constData() + body;
            if (qFromLittleEndian<quint16>(f) != 1 || qFromLittleEndian<quint16>(f + 14) != 16)
                return std::nullopt;
            out.channels = qFromLittleEndian<quint16>(f + 2);
            out.sampleRate = int(qFromLittleEndian<quint32>(f + 4));
            haveFormat = out.channels > 0 && out.sampleRate > 0;
        } else if (id == "data" && haveFormat) {
            out.samples = bytes.mid(body, size);
            return out;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void GameSounds::play(Sound sound)
{
    if (!m_enabled)
        return;
    ++m_played;
    ++m_playedEach[size_t(sound)];
    Pcm& pcm = m_pcm[size_t(sound)];
    if (pcm.samples.isEmpty()) {
        QFile file(fileOf(sound));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
            return;
        std::optional<Pcm> read = readWave(file.readAll());
        if (!read)
            return;
        pcm = *read;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound device: the game plays on silently
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    // A sink of its own for each play, with its buffer fixed, so a sound cut
    // short by the next one never leaves a stream behind that shrinks.
    Playing& slot = m_playing[size_t(sound)];
    if (slot.sink)
        slot.sink->stop();
    slot.sink = std::make_unique<QAudioSink>(device, format);
    slot.sink->setBufferSize(format.bytesForDuration(kBufferMilliseconds * 1000));
    slot.sink->setVolume(0.6f);
    slot.data = std::make_unique<QBuffer>();
    slot.data->setData(QByteArray(format.bytesForDuration(kLeadMilliseconds * 1000), '\0') + pcm.samples
                       + QByteArray(format.bytesForDuration(kTailMilliseconds * 1000), '\0'));
    slot.data->open(QIODevice::ReadOnly);
    QAudioSink* sink = slot.sink.get();
    connect(sink, &QAudioSink::stateChanged, this, [sink](QAudio::State state) {
        // Played to its end: the stream closes; the sink is freed with the next play.
        if (state == QAudio::IdleState)
            sink->stop();
    });
    sink->start(slot.data.get());
}
