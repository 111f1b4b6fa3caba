// The connection to the speech server.
#include "mainwindow/speechlink.h"

#include "platform/services.h"
#include "platform/speechlink.h"

namespace {

// Command and text travel as one string; nothing is put between them here.
bool poke(const char* command, const QString& text = QString())
{
    return Platform().speech->poke(QLatin1String(SpeechWire::Item), QLatin1String(command) + text);
}

} // namespace

bool IsMovieInfoText(const QString& text)
{
    // Everything up to U+0020 is skipped, tabs and line breaks included. For "\t movie info: x"
    // first ends at 2 and the ten characters from there match; a shorter rest compares unequal.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) <= u' ')
        ++first;
    return QStringView(text).mid(first, 10) == QLatin1String("movie info");
}

QString SpeechText(const QString& caption)
{
    QString text = caption;
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

void SpeechLink::Reset()
{
    m_connected = false;
    m_secondTry = false;
}

SpeechLink::Attempt SpeechLink::Connect()
{
    // Once the first service has failed, m_secondTry stays set until Reset(), so later calls go on
    // asking the second one.
    const char* service = m_secondTry ? SpeechWire::SecondService : SpeechWire::FirstService;
    m_connected = Platform().speech->open(QLatin1String(service), QLatin1String(SpeechWire::Topic));
    if (m_connected)
        return Attempt::Connected;
    if (!m_secondTry) {
        m_secondTry = true;
        return Attempt::TryAgain;
    }
    return Attempt::Failed;
}

bool SpeechLink::Close()
{
    if (!Platform().speech->isOpen())
        return false;
    Platform().speech->close();
    return true;
}

bool SpeechLink::Say(const QString& text, bool active)
{
    if (!m_connected || !active || IsMovieInfoText(text))
        return false;
    poke(SpeechWire::SayIt, SpeechText(text));
    // Sent after the text, so that a server paused earlier goes on with the new subtitle.
    Resume();
    return true;
}

void SpeechLink::Pause()
{
    if (m_connected)
        poke(SpeechWire::Pause);
}

void SpeechLink::Resume()
{
    if (m_connected)
        poke(SpeechWire::Resume);
}

void SpeechLink::Stop()
{
    if (m_connected)
        poke(SpeechWire::Stop);
}
