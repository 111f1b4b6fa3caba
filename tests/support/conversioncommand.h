#pragma once
// The subtitle format conversion as a user runs it: the dialog answered with a target
// format over the selection, and the command run over the whole text.
#include "mainwindow/dialogs/formpytanie01konwert.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "support/modalanswer.h"

#include <QAction>
#include <QRadioButton>

// The next conversion dialog answered: `target` chosen, the range by selection, OK.
inline void AnswerTheConversion(QRadioButton* TFormPytanie01Konwert::*target)
{
    AnswerNextModal<TFormPytanie01Konwert>([target](TFormPytanie01Konwert* d) {
        (d->*target)->setChecked(true);
        d->RadioGroupZone->SetItemIndex(0);
        d->Button1Click();
    });
}

// Converts the whole text through the command, its target chosen in the dialog.
inline void ConvertWholeText(TFormTavimor* w, QRadioButton* TFormPytanie01Konwert::*target)
{
    AnswerTheConversion(target);
    w->SynEdit->setCaret({1, 1}); // no selection: all lines
    w->Action("TBXKonwertujformatnapisw1")->trigger();
}
