/*
 * Asks what to do with lines of unknown format and hands the answer back to the line check.
 * LineErrorDialog carries the question: Ask builds a fresh window, translates it, has Offer enable
 * the answers permitted this time, shows it modally and reads the selected button. The window
 * keeps its choice purely in its four radio buttons, so Offer, SetAnswer, FormShow and
 * CancelChoices work by enabling or checking those. What depends on the main window goes through
 * the Host reference.
 */
#include "mainwindow/dialogs/formpytanie12bladlinii.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

TFormPytanie12BladLinii::TFormPytanie12BladLinii(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie12BladLinii", FormCode::Pytanie12BladLinii, HelpTopic,
                      QStringLiteral("Błąd formatu w aktualnej linii"), parent, appInfo)
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTextFormat(Qt::PlainText);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label1 = MakePlainLabel(this, "Label1", QStringLiteral("Program znalazł napis o nieznanym formacie!"));

    // The four buttons are created with the same parent, which is what makes Qt keep at most one
    // of them checked. The captions hold Polish letters and are decoded as UTF-8; the object names
    // are plain ASCII.
    const auto makeAnswer = [this](const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    RadioButtonBreak =
        makeAnswer("RadioButtonBreak", "Przerwij, ustawiając kursor na nierozpoznanej linii napisu (zalecane)");
    RadioButtonChangeToo =
        makeAnswer("RadioButtonChangeToo", "Kontynuuj, traktując nierozpoznane linie jako tekst napisu");
    RadioButtonIgnore = makeAnswer("RadioButtonIgnore", "Kontynuuj, IGNORUJĄC wszystkie nierozpoznane linie");
    RadioButtonDelete = makeAnswer("RadioButtonDelete", "Kontynuuj, USUWAJĄC wszystkie nierozpoznane linie");
    RadioButtonBreak->setChecked(true);
    RadioButtonChangeToo->setEnabled(false);

    auto* title = new QHBoxLayout;
    title->addWidget(Image1);
    title->addWidget(Label1, 1);
    auto* body = new QVBoxLayout;
    body->addLayout(title);
    for (QRadioButton* answer : {RadioButtonBreak, RadioButtonChangeToo, RadioButtonIgnore, RadioButtonDelete})
        body->addWidget(answer);
    SetBody(body);
}

void TFormPytanie12BladLinii::Offer(bool treatAsText, bool breakOff)
{
    RadioButtonChangeToo->setEnabled(treatAsText);
    RadioButtonBreak->setEnabled(breakOff);
    // Disabling a radio button does not uncheck it, so the selection has to be moved off the break
    // button by hand. The ignore answer stays enabled whatever the arguments are.
    if (!breakOff)
        RadioButtonIgnore->setChecked(true);
}

LineErrorAnswer TFormPytanie12BladLinii::Answer() const
{
    if (RadioButtonChangeToo->isChecked())
        return LineErrorAnswer::ChangeToo;
    if (RadioButtonIgnore->isChecked())
        return LineErrorAnswer::Ignore;
    if (RadioButtonDelete->isChecked())
        return LineErrorAnswer::Delete;
    // Break is the fallback, so it is also the result when no button is checked.
    return LineErrorAnswer::Break;
}

void TFormPytanie12BladLinii::SetAnswer(LineErrorAnswer answer)
{
    switch (answer) {
    case LineErrorAnswer::Break: RadioButtonBreak->setChecked(true); break;
    case LineErrorAnswer::ChangeToo: RadioButtonChangeToo->setChecked(true); break;
    case LineErrorAnswer::Ignore: RadioButtonIgnore->setChecked(true); break;
    case LineErrorAnswer::Delete: RadioButtonDelete->setChecked(true); break;
    }
}

// Replaces an earlier selection, so it has to run after Offer has settled which buttons are
// enabled.
void TFormPytanie12BladLinii::FormShow()
{
    // Break off when it can be chosen; else the ignore answer, focused and selected.
    if (RadioButtonBreak->isEnabled()) {
        RadioButtonBreak->setChecked(true);
        RadioButtonBreak->setFocus();
    } else {
        RadioButtonIgnore->setChecked(true);
        RadioButtonIgnore->setFocus();
    }
}

void TFormPytanie12BladLinii::CancelChoices()
{
    RadioButtonBreak->setChecked(true);
}

// The host is kept by reference and has to outlive this object.
LineErrorDialog::LineErrorDialog(Host& host)
    : m_host(host)
{
}

bool LineErrorDialog::BreakAllowed()
{
    return !m_host.CaretHidden();
}

// The answer is written back even when the result is false, so after Cancel the caller receives
// the break-off choice that CancelChoices selected. The line number is not used.
bool LineErrorDialog::Ask(int, bool treatAsTextAllowed, bool breakAllowed, LineErrorAnswer& answer)
{
    TFormPytanie12BladLinii dialog;
    dialog.ApplyFormLanguage(m_host.LanguageFile());
    dialog.Offer(treatAsTextAllowed, breakAllowed);
    dialog.SetAnswer(answer);
    const bool ok = dialog.ShowModal() == ModalResult::Ok;
    answer = dialog.Answer();
    return ok;
}

bool LineErrorDialog::RevealEditor()
{
    return m_host.RevealEditor();
}
