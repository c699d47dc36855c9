// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GameSounds.h"

#include "platform/Folders.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
const char* const kFiles[] = {"sounds/found.wav", "sounds/refused.wav", "sounds/finished.wav"};
}

GameSounds::GameSounds(QObject* parent)
    : QObject(parent)
{
}

GameSounds::~GameSounds() = default;

QString GameSounds::fileOf(Sound sound)
{
    const QString file = ProgramFolder::file(QString::fromLatin1(kFiles[int(sound)]));
    return QFileInfo::exists(file) ? file : QString();
}

void GameSounds::play(Sound sound)
{
    if (!m_enabled)
        return;
    ++m_played;
    ++m_playedEach[size_t(sound)];
    QSoundEffect*& effect = m_effects[size_t(sound)];
    if (!effect) {
        const QString file = fileOf(sound);
        if (file.isEmpty())
            return;
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
        effect->setVolume(0.6f);
    }
    // Without a sound device the effect reports an error status and plays nothing.
    if (effect->status() != QSoundEffect::Error)
        effect->play();
}
