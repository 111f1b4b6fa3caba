// The speech conversation served by the desktop's text-to-speech engine.
#include "platform/speechlink.h"

#include <QTextToSpeech>

// Turns poked command texts into calls on a speech engine that exists only while the conversation
// is open. open() ignores the service name and keeps a new engine only if it reports no error;
// close() stops and destroys it.
TextToSpeechLink::TextToSpeechLink() = default;
// Defined here because unique_ptr needs the complete QTextToSpeech type to delete the engine.
TextToSpeechLink::~TextToSpeechLink() = default;

bool TextToSpeechLink::open(const QString&, const QString& topic)
{
    close();
    if (topic != QLatin1String(SpeechWire::Topic) || QTextToSpeech::availableEngines().isEmpty())
        return false;
    auto engine = std::make_unique<QTextToSpeech>();
    if (engine->state() == QTextToSpeech::Error)
        return false;
    m_engine = std::move(engine);
    return true;
}

void TextToSpeechLink::close()
{
    if (!m_engine)
        return;
    m_engine->stop();
    m_engine.reset();
}

bool TextToSpeechLink::poke(const QString& item, const QString& data)
{
    if (!m_engine || item != QLatin1String(SpeechWire::Item))
        return false;
    const qsizetype bar = data.indexOf(u'|');
    if (bar < 0)
        return false;
    // The bar stays in the command to match the constants: "SayIt|a|b" splits at the first bar and
    // speaks "a|b".
    const QStringView command = QStringView(data).left(bar + 1);
    if (command == QLatin1String(SpeechWire::SayIt))
        m_engine->say(data.mid(bar + 1));
    else if (command == QLatin1String(SpeechWire::Pause))
        m_engine->pause();
    else if (command == QLatin1String(SpeechWire::Resume))
        m_engine->resume();
    else if (command == QLatin1String(SpeechWire::Stop))
        m_engine->stop();
    else
        return false;
    // True means the command was known, not that speech succeeded.
    return true;
}
