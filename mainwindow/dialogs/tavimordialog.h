#pragma once
// The base of every dialog of the program. A dialog derived from it
//  - carries its component name as objectName and its form code (the window the
//    language file translates; FormCode::None for a dialog without translation);
//  - counts itself in TAppInfo::ModalCount from the moment it is shown until it is
//    hidden, whichever way it goes (accept, reject, close, Esc, destruction);
//  - is made topmost when shown while the program stays on top;
//  - grows, when shown, to the size its layout needs for its texts (a fixed size too),
//    and a dialog of fixed size to the width its title needs in the frame
//    (TitleBarWidth);
//  - is translated from the language file by ApplyFormLanguage, which the opener calls
//    after creating it and before filling and showing it;
//  - answers F1 with the help at its topic (SetHelpTopic), or with the help's contents
//    when it has none.
//
// A new dialog: derive from TavimorDialog, pass the name and form code to the base,
// build the controls in the constructor, and put what the dialog does when shown into
// FormShow and what it does when closing into FormClose (both optional).

#include <QDialog>
#include <QString>

class QLayout;
struct TAppInfo;

// The width a window's frame needs to show its whole title: the title in the bold face of
// the window's font a point larger (window managers draw titles so or smaller), with room
// for the frame's icon, buttons and borders beside it (TitleBarButtonsRoom lines of that
// font's height).
inline constexpr int TitleBarButtonsRoom = 8;
int TitleBarWidth(const QWidget& window);

class TavimorDialog : public QDialog {
    Q_OBJECT
public:
    // appInfo: the record counted in and read for stay-on-top; nullptr takes the
    // program's one AppInfo at the time of construction (none in some tests: then nothing
    // is counted).
    TavimorDialog(const char* objectName, int formCode, QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);
    ~TavimorDialog() override;

    int formCode() const { return m_formCode; }
    // Translates the dialog with its form code from the named language file; false when
    // there is no such file or the dialog has no form code.
    bool ApplyFormLanguage(const QString& languageFile);
    // Counted in ModalCount right now.
    bool isCounted() const { return m_counted; }
    // The language file it was last translated from (ApplyFormLanguage), for the texts
    // it reads while shown; empty until then.
    const QString& languageFile() const { return m_languageFile; }

protected:
    // Runs once each time the dialog is shown, after it was counted and made topmost.
    virtual void FormShow() {}
    // Runs once each time the dialog closes, before it is uncounted.
    virtual void FormClose() {}
    TAppInfo* appInfo() const { return m_appInfo; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void done(int result) override;

private:
    void count();
    void uncount();
    void growToFitTexts();
    void widenForTitle(QLayout& box);

    int m_formCode;
    TAppInfo* m_appInfo;
    QString m_languageFile;
    bool m_counted = false;
};
