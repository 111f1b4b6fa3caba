#pragma once
// "Błąd formatu w aktualnej linii": the question about a line that is no subtitle in any
// format. Four answers: break off with the caret on the line, go on treating such lines
// as subtitle text, go on ignoring them, go on deleting them. The Cancel button (and Esc)
// selects "break off" before closing; the close box leaves the selection as it is.

#include "engine/linecheck.h"
#include "mainwindow/dialogs/operationdialog.h"

class QLabel;
class QRadioButton;

class TFormPytanie12BladLinii : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 580;

    explicit TFormPytanie12BladLinii(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLabel* Image1;                     // the warning icon
    QLabel* Label1;
    QRadioButton* RadioButtonBreak;     // selected at creation
    QRadioButton* RadioButtonChangeToo; // disabled at creation
    QRadioButton* RadioButtonIgnore;
    QRadioButton* RadioButtonDelete;

    // The caller's preparation: whether the treat-as-text answer is offered, whether
    // breaking off is (the caret can be shown on the line); without it the ignore answer
    // is selected and focused.
    void Offer(bool treatAsText, bool breakOff);

    LineErrorAnswer Answer() const;
    void SetAnswer(LineErrorAnswer answer);

protected:
    void FormShow() override;
    void CancelChoices() override;
};

// The question the line check asks, shown by the program's window: installed by the main
// window for the subtitle engine.
class LineErrorDialog : public LineErrorQuestion {
public:
    // What the question needs of the main window.
    struct Host {
        virtual ~Host() = default;
        // Full screen, or a compact or minimal view: the caret cannot be shown.
        virtual bool CaretHidden() const = 0;
        // Shows the editor pane when it is hidden in the normal windowed view; true when
        // it did.
        virtual bool RevealEditor() = 0;
        // The language file the dialog is translated from.
        virtual QString LanguageFile() const = 0;
    };

    explicit LineErrorDialog(Host& host);

    bool BreakAllowed() override;
    bool Ask(int line, bool treatAsTextAllowed, bool breakAllowed, LineErrorAnswer& answer) override;
    bool RevealEditor() override;

private:
    Host& m_host;
};
