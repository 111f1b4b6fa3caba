/*
 * Asks for the frame rate the program is to use, optionally under a warning that says why it is
 * needed. An opener that wants no warning calls ShowExplanation(false) before each showing, since
 * FormClose brings it back. The rate comes from the editable box, typed, chosen or copied from the
 * link label, and Rate parses it both for the check and for the opener.
 */
#include "mainwindow/dialogs/formpytanie09okreslfps.h"

#include "language/applylanguage.h"
#include "language/langstr.h"
#include "mainwindow/dialogs/dialognumbers.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

TFormPytanie09OkreslFPS::TFormPytanie09OkreslFPS(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie09OkreslFPS", FormCode::Pytanie09OkreslFPS, HelpTopic,
                      QStringLiteral("Domyślna wartość współczynnika FPS"), parent, appInfo)
{
    ImageDesc = new QLabel(this);
    ImageDesc->setObjectName(QStringLiteral("ImageDesc"));
    // The icon and its size come from the current style, so they match the platform's own message
    // boxes.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    ImageDesc->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    ImageDesc->setAlignment(Qt::AlignTop);
    LabelDesc = MakePlainLabel(this, "LabelDesc",
                               QStringLiteral("Do programu nie został przypisany domyślny współczynnik FPS. Aby "
                                              "wywołać tę funkcję, musisz najpierw określić jego wartość."));
    LabelDesc->setWordWrap(true);
    auto* explanation = new QHBoxLayout;
    explanation->addWidget(ImageDesc);
    explanation->addWidget(LabelDesc, 1);

    GroupBox1 = new QGroupBox(QStringLiteral("Wartość FPS filmu "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    LabelFPS = new LinkLabel(GroupBox1, "LabelFPS");
    (new QVBoxLayout(GroupBox1))->addWidget(LabelFPS);

    GroupBox2 = new QGroupBox(QStringLiteral("Wartość FPS używana przez program "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    ComboBoxFps = MakeFrameRateBox(GroupBox2, "ComboBoxFps", QStringLiteral("25.000"),
                                   QStringLiteral("Ilość klatek filmu na sekundę odtwarzania"));
    (new QVBoxLayout(GroupBox2))->addWidget(ComboBoxFps);

    auto* body = new QVBoxLayout;
    body->addLayout(explanation);
    body->addWidget(GroupBox1);
    body->addWidget(GroupBox2);
    // A word-wrapped label can be squeezed very narrow; the minimum width keeps the explanation
    // from becoming a tall, thin column.
    LabelDesc->setMinimumWidth(300);
    SetBody(body);

    connect(LabelFPS, &LinkLabel::clicked, this, &TFormPytanie09OkreslFPS::LabelFpsClick);
}

void TFormPytanie09OkreslFPS::ShowExplanation(bool show)
{
    // Hidden widgets take no room in the layout, but the window does not shrink by itself, hence
    // the adjustSize at the end.
    LabelDesc->setVisible(show);
    ImageDesc->setVisible(show);
    adjustSize();
}

double TFormPytanie09OkreslFPS::Rate() const
{
    return ReadDecimal(ComboBoxFps->currentText());
}

void TFormPytanie09OkreslFPS::LabelFpsClick()
{
    // The text goes into the box as if typed, so it still has to pass CheckValues.
    TakeRateFromLink(LabelFPS, ComboBoxFps);
}

void TFormPytanie09OkreslFPS::FormShow()
{
    SetRateLinkHint(LabelFPS);
    ComboBoxFps->setFocus();
    ComboBoxFps->lineEdit()->selectAll();
}

void TFormPytanie09OkreslFPS::FormClose()
{
    // Without this, a dialog opened once without the explanation would lack it when a command next
    // needs a rate.
    ShowExplanation(true);
}

bool TFormPytanie09OkreslFPS::CheckValues()
{
    // Text that yields no rate above 0 is refused; the negated form also catches a value that is
    // not a number.
    if (!(Rate() > 0))
        return Refuse(LangId::IncorrectVal, ComboBoxFps);
    return true;
}
