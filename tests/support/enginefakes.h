#pragma once
// Recording stand-ins for what the engine reaches outside itself (message boxes, the
// status bar), and a guard that gives a test the engine's default options and state and
// puts them back afterwards.

#include "engine/editorlines.h"
#include "engine/enginehost.h"

#include <QList>
#include <QString>

// Records every message box; message-table entry n reads "#n".
class RecordingMessages : public EngineMessages {
public:
    struct Box {
        QString text;
        QString caption;
        int flags;
    };

    RecordingMessages() { SetEngineMessages(this); }
    ~RecordingMessages() override { SetEngineMessages(nullptr); }

    int MessageBox(const QString& text, const QString& caption, int flags) override
    {
        boxes.append({text, caption, flags});
        return 1;
    }
    QString Message(int entry) const override { return QStringLiteral("#%1").arg(entry); }

    QList<Box> boxes;
};

// Records every progress text with its colour.
class RecordingProgress : public ProgressSink {
public:
    void ShowProgress(const QString& text, quint32 colour) override
    {
        texts.append(text);
        colours.append(colour);
    }

    QStringList texts;
    QList<quint32> colours;
};

// Default engine options and context for the life of a test.
class EngineDefaults {
public:
    EngineDefaults()
        : m_options(engineOptions), m_context(engineContext)
    {
        engineOptions = EngineOptions{};
        engineContext = EngineContext{};
    }
    ~EngineDefaults()
    {
        engineOptions = m_options;
        engineContext = m_context;
    }

private:
    EngineOptions m_options;
    EngineContext m_context;
};
