#pragma once
// The started program with a small MicroDVD document in its editor at 25 frames per
// second, for the commands over editor lines: loading a document, undoing every step,
// checking a change and answering the next dialog.
#include "engine/subtitleline.h"
#include "mainwindow/subtitleeditor.h"
#include "support/enginefakes.h"
#include "support/mainwindowstart.h"
#include "support/modalanswer.h"

#include <QTextDocument>
#include <functional>
#include <memory>

inline const QStringList MicroDvd{"{25}{50}A", "{75}{100}B", "{125}{150}C"};

class SubtitleCommands : public MainWindowStart {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        ForgetModalAnswers();
        start();
        w = FormTavimor;
        messages = std::make_unique<RecordingMessages>();
        question = std::make_unique<ScriptedLineErrorQuestion>();
        w->Movies->SetFrameRate(25);
        w->Views->ShowEditorLayout(true, false); // the editor's items work while it is shown
        load(MicroDvd);
    }
    void TearDown() override
    {
        w->SynEdit->setModified(false);
        question.reset();
        messages.reset();
        MainWindowStart::TearDown();
    }
    // A document as loaded: no undo history, not modified, the caret on line 1.
    void load(const QStringList& lines)
    {
        w->SynEdit->setLines(lines);
        w->SynEdit->document()->clearUndoRedoStacks();
        w->SynEdit->setModified(false);
        w->SynEdit->setCaret({1, 1});
        w->Document.Format = FormatMicroDvd;
    }
    // Undoes every step of the history: how many there were.
    int undoSteps()
    {
        int steps = 0;
        for (; w->SynEdit->document()->isUndoAvailable() && steps < 100; ++steps)
            w->SynEdit->undo();
        return steps;
    }
    // The text afterwards, the undo steps it took and the text they give back.
    void expectChange(const QStringList& after, int steps, const QStringList& before)
    {
        EXPECT_EQ(w->SynEdit->lines(), after);
        EXPECT_EQ(undoSteps(), steps);
        EXPECT_EQ(w->SynEdit->lines(), before);
    }
    template <class Dialog>
    void answer(std::function<void(Dialog*)> fill)
    {
        AnswerNextModal<Dialog>([fill](Dialog* d) {
            if (fill)
                fill(d);
        });
    }

    TFormTavimor* w = nullptr;
    std::unique_ptr<RecordingMessages> messages;
    std::unique_ptr<ScriptedLineErrorQuestion> question;
};
