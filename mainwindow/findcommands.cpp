// Text search and replacement in the subtitle editor through the non-modal Find and
// Replace dialogs, and the Find next command, which repeats the last search of any kind.
#include "mainwindow/formtavimor.h"

#include "engine/textsearch.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/findreplacedialog.h"
#include "mainwindow/globals.h"
#include "mainwindow/subtitleeditor.h"
#include "settings/tappinfo.h"

#include <QAction>

namespace {

// The copy, paste and cut items whose keys the find dialogs' edit boxes need.
const struct {
    const char* name;
    const char* keys;
} clipboardItems[] = {{"TBXKopiuj1", "Ctrl+C"}, {"TBXWklej1", "Ctrl+V"}, {"TBXWytnij1", "Ctrl+X"}};

} // namespace

void TFormTavimor::ensureFindDialogs()
{
    if (Find)
        return;
    Find = new TFindReplaceDialog(TFindReplaceDialog::Kind::Find, this);
    Replace = new TFindReplaceDialog(TFindReplaceDialog::Kind::Replace, this);
    for (TFindReplaceDialog* dialog : {Find, Replace}) {
        connect(dialog, &TFindReplaceDialog::shown, this, &TFormTavimor::FindShow);
        connect(dialog, &TFindReplaceDialog::closing, this, &TFormTavimor::FindClose);
    }
    connect(Find, &TFindReplaceDialog::findNext, this, &TFormTavimor::FindFind);
    connect(Replace, &TFindReplaceDialog::findNext, this, &TFormTavimor::ReplaceFind);
    connect(Replace, &TFindReplaceDialog::replace, this, &TFormTavimor::ReplaceReplace);
    connect(Replace, &TFindReplaceDialog::replaceAll, this, &TFormTavimor::ReplaceAll);
}

void TFormTavimor::openFindDialog(TFindReplaceDialog* (TFormTavimor::*which))
{
    if (Screen.FullScreen || AppInfo->ModalCount != 0)
        return;
    ensureFindDialogs();
    // Ctrl+C, Ctrl+V and Ctrl+X reach the dialog's edit boxes meanwhile.
    for (const auto& item : clipboardItems)
        if (auto* action = findChild<QAction*>(QLatin1String(item.name)))
            action->setShortcut(QKeySequence());
    TFindReplaceDialog* dialog = this->*which;
    // Made once, the dialogs take the language in use at every opening.
    dialog->ApplyFormLanguage(Ini.LanguageFile);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TFormTavimor::ZnajdzTekst1Click()
{
    openFindDialog(&TFormTavimor::Find);
}

void TFormTavimor::ZnajdzZamien1Click()
{
    openFindDialog(&TFormTavimor::Replace);
}

void TFormTavimor::FindShow()
{
    // The dialog counts itself as a modal window while shown; the editor shows its
    // selection also without the focus.
    ReplacedCount = 0;
}

void TFormTavimor::FindClose()
{
    for (const auto& item : clipboardItems)
        if (auto* action = findChild<QAction*>(QLatin1String(item.name)))
            action->setShortcut(QKeySequence(QLatin1String(item.keys)));
    FocusSubtitleEditor();
}

void TFormTavimor::FindFind()
{
    ensureFindDialogs();
    Replace->setFindText(Find->findText());
    if (!FindTextForward(*SynEdit, Find->findText(), Find->options()))
        AppInfo->MessageBox(LangStr[LangId::SearchingComplete], LangStr[LangId::CaptionInformation],
                            MsgBox::IconInformation);
    LastFindKind = 1;
}

bool TFormTavimor::searchFromReplaceDialog()
{
    ensureFindDialogs();
    Find->setFindText(Replace->findText());
    LastFindKind = 1;
    return FindTextForward(*SynEdit, Replace->findText(), Replace->options());
}

void TFormTavimor::reportReplaceEnd()
{
    QString text = LangStr[LangId::SearchingComplete];
    if (ReplacedCount >= 1)
        text += u'\n' + LangStr[LangId::ReplacedCounter] + u' ' + QString::number(ReplacedCount);
    ReplacedCount = 0;
    AppInfo->MessageBox(text, LangStr[LangId::CaptionInformation], MsgBox::IconInformation);
}

void TFormTavimor::ReplaceFind()
{
    if (!searchFromReplaceDialog())
        reportReplaceEnd();
}

bool TFormTavimor::replaceMatchingSelection()
{
    // Only a selection that is the text to find is replaced; any other stays.
    if (!SelectionMatches(*SynEdit, Replace->findText(), Replace->options()))
        return false;
    ReplaceSelection(*SynEdit, Replace->replaceText());
    ++ReplacedCount;
    return true;
}

void TFormTavimor::ReplaceReplace()
{
    ensureFindDialogs();
    replaceMatchingSelection();
    ReplaceFind();
}

void TFormTavimor::ReplaceAll()
{
    ensureFindDialogs();
    // One undo step, one repaint and one run of the change handler for all of them; the
    // loop goes on behind each replacement, so a replacement holding the text to find
    // is not found again.
    const bool wasRunning = BulkOperationRunning;
    const bool wasFrozen = SynEdit->redrawFrozen();
    BulkOperationRunning = true;
    SynEdit->setRedrawFrozen(true);
    SynEdit->beginUndoBlock();
    replaceMatchingSelection();
    while (searchFromReplaceDialog())
        replaceMatchingSelection();
    SynEdit->endUndoBlock();
    SynEdit->setRedrawFrozen(wasFrozen);
    BulkOperationRunning = wasRunning;
    SynEditChange();
    reportReplaceEnd();
}

void TFormTavimor::Znajdznastepny1Click()
{
    const auto* item = findChild<QAction*>(QStringLiteral("TBXZnajdznastepny1"));
    if ((item && !item->isEnabled()) || Screen.FullScreen)
        return;
    switch (LastFindKind) {
    case 0:
        ZnajdzTekst1Click();
        break;
    case 1:
        FindFind();
        break;
    case 2:
        ContinueFastSubtitleSearch();
        break;
    case 3:
        ContinueGapSearch();
        break;
    case 4:
        ZnajdNieposort1Click();
        break;
    case 5:
        ContinueLongRowSearch();
        break;
    default:
        break;
    }
}
