#pragma once
// Recording stand-ins for what the engine reaches outside itself (message boxes, the
// status bar). A test holds its own EngineContext for the engine's options and state.

#include "engine/editorlines.h"
#include "engine/enginehost.h"
#include "engine/linecheck.h"
#include "engine/ssaline.h"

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
    void Beep() override { ++beeps; }

    QList<Box> boxes;
    int beeps = 0;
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

// The header values of a conversion to SubStation Alpha, as the conversion dialog gives them.
inline void SetSsaHeaderValues(EngineContext& engine)
{
    engine.SsaFont = "Courier New";
    engine.SsaFontSize = "28";
    engine.SsaOutline = "3";
    engine.SsaShadow = "0";
    engine.SsaMarginV = "10";
    engine.SsaPlayResY = "304";
}

// Answers the line-error question as scripted and records how it was asked.
class ScriptedLineErrorQuestion : public LineErrorQuestion {
public:
    ScriptedLineErrorQuestion() { SetLineErrorQuestion(this); }
    ~ScriptedLineErrorQuestion() override { SetLineErrorQuestion(nullptr); }

    bool BreakAllowed() override { return breakAllowed; }
    bool Ask(int line, bool treatAsTextAllowed, bool breakAllowedNow, LineErrorAnswer& answer) override
    {
        askedLines.append(line);
        offeredTreatAsText = treatAsTextAllowed;
        offeredBreak = breakAllowedNow;
        preselected = answer;
        answer = reply;
        return closedWithOk;
    }
    bool RevealEditor() override { return editorWasHidden; }

    // The script.
    bool breakAllowed = true;
    LineErrorAnswer reply = LineErrorAnswer::Break;
    bool closedWithOk = true;
    bool editorWasHidden = false;
    // What was asked.
    QList<int> askedLines;
    bool offeredTreatAsText = false;
    bool offeredBreak = false;
    LineErrorAnswer preselected = LineErrorAnswer::Break;
};
