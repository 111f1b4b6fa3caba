#pragma once
// The about box: the logo, the build and the years of development, links to the maker's
// web page and mail address that underline themselves under the mouse, and a button to
// the support window the opener prepared.

#include "mainwindow/dialogs/tavimordialog.h"

class QLabel;
class QPushButton;
class TFormDotation;

class TFormInformacje : public TavimorDialog {
    Q_OBJECT
public:
    explicit TFormInformacje(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;       // the black panel across the top
    QLabel* ImageLogo = nullptr;
    QLabel* LabelVersion = nullptr;  // "build ..."
    QLabel* LabelDate = nullptr;     // the years of development
    QLabel* LabelAuthor = nullptr;   // the credit line
    QLabel* LabelWWW = nullptr;      // the maker's web page
    QLabel* LabelMail = nullptr;     // the maker's mail address
    QPushButton* ButtonDonate = nullptr;
    QPushButton* Button1 = nullptr;  // "OK"
    // The support window the donate button shows; set by the opener.
    TFormDotation* Dotation = nullptr;

    void LabelWWWClick();
    void LabelMailClick();
    void ButtonDonateClick();

protected:
    // The donate button is as wide as its caption in the language in use; the box
    // grows by what it lacks, its centred parts staying centred.
    void FormShow() override;
    // The link labels: blue, underlined while the mouse is over them; a click opens them.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
