#pragma once
// The link to a speech server that reads subtitles aloud. It keeps the shape of a
// conversation: it is opened to a service on a topic, and every command is a text poked
// on an item. The program's commands are "SayIt|" followed by the text, "Pause|",
// "Resume|" and "Stop|" on the item "do_serwera".
//
// On Linux the desktop's text-to-speech engine (QTextToSpeech, usually speech-dispatcher)
// answers the conversation. The link only connects: it never starts a program.

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QTextToSpeech;

class SpeechChannel {
public:
    virtual ~SpeechChannel() = default;
    // Opens the conversation with a service on a topic; true when a server answered.
    // An open conversation is closed first.
    virtual bool open(const QString& service, const QString& topic) = 0;
    // Ends the conversation; nothing when none is open.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends a command text on an item; false when nothing is open or the server did not
    // take it.
    virtual bool poke(const QString& item, const QString& data) = 0;
};

// The speech commands' wire texts.
namespace SpeechWire {
inline constexpr const char* Topic = "synteza";
inline constexpr const char* FirstService = "Expressivo";
inline constexpr const char* SecondService = "unispiker";
inline constexpr const char* Item = "do_serwera";
inline constexpr const char* SayIt = "SayIt|";
inline constexpr const char* Pause = "Pause|";
inline constexpr const char* Resume = "Resume|";
inline constexpr const char* Stop = "Stop|";
} // namespace SpeechWire

// The desktop's speech engine serving the conversation: any service on the topic
// "synteza" is answered when an engine is installed and ready.
class TextToSpeechLink final : public SpeechChannel {
public:
    TextToSpeechLink();
    ~TextToSpeechLink() override;
    bool open(const QString& service, const QString& topic) override;
    void close() override;
    bool isOpen() const override { return m_engine != nullptr; }
    bool poke(const QString& item, const QString& data) override;

private:
    std::unique_ptr<QTextToSpeech> m_engine;
};

// Records the conversation instead of speaking: "open <service> <topic>", "close" and
// "<item>:<data>" for every poke to an open link. Only the services listed in
// `answering` open.
class FakeSpeechLink final : public SpeechChannel {
public:
    bool open(const QString& service, const QString& topic) override
    {
        close();
        calls << QStringLiteral("open ") + service + u' ' + topic;
        m_open = answering.contains(service) && topic == QLatin1String(SpeechWire::Topic);
        return m_open;
    }
    void close() override
    {
        if (!m_open)
            return;
        calls << QStringLiteral("close");
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    bool poke(const QString& item, const QString& data) override
    {
        if (!m_open)
            return false;
        calls << item + u':' + data;
        return true;
    }

    QSet<QString> answering;
    QStringList calls;

private:
    bool m_open = false;
};
