/*
 * Builds a dialog in which one line of a list is chosen, with an optional notice about re-timing
 * above the list. Fill loads the lines and decides whether the notice is shown; FormShow then
 * finishes the window according to that decision, so Fill belongs before showing. The answers are
 * read straight from the controls by SelectedLine and IgnoreRetiming, and a double click takes the
 * same path as OK.
 */
#include "mainwindow/dialogs/formpytanie20selectfirstline.h"

#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFormPytanie20SelectFirstLine::TFormPytanie20SelectFirstLine(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie20SelectFirstLine", FormCode::Pytanie20SelectFirstLine, HelpTopic,
                      QStringLiteral("Łączenie napisów - wybór aktualnego dialogu filmu"), parent, appInfo)
{
    LabelInfo = MakePlainLabel(this, "LabelInfo",
                               QStringLiteral("Wybierz linię napisu, na którą ustawiony jest dialog w filmie"));
    // A label does not paint its own background by default; without this the dark Window colour
    // set below would not appear and the white text would stand on the dialog's colour.
    LabelInfo->setAutoFillBackground(true);
    QPalette strip = LabelInfo->palette();
    strip.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    strip.setColor(QPalette::WindowText, Qt::white);
    LabelInfo->setPalette(strip);
    LabelInfo->setMargin(4);

    PanelFPSInfo = new QWidget(this);
    PanelFPSInfo->setObjectName(QStringLiteral("PanelFPSInfo"));
    ImageDesc = new QLabel(PanelFPSInfo);
    ImageDesc->setObjectName(QStringLiteral("ImageDesc"));
    ImageDesc->setTextFormat(Qt::PlainText);
    LabelDesc = MakePlainLabel(PanelFPSInfo, "LabelDesc",
                               QStringLiteral("Dokonałeś zmiany współczynnika FPS w aktualnie edytowanych napisach. "
                                              "Zmiana ta zostanie również wprowadzona automatycznie do napisów, "
                                              "które teraz dodajesz."));
    LabelDesc->setWordWrap(true);
    CheckBoxIgnore = new QCheckBox(QStringLiteral("Ignoruj"), PanelFPSInfo);
    CheckBoxIgnore->setObjectName(QStringLiteral("CheckBoxIgnore"));
    auto* panel = new QGridLayout(PanelFPSInfo);
    panel->setContentsMargins(0, 0, 0, 0);
    // The icon spans both rows, so the text and the check box line up in the column beside it.
    panel->addWidget(ImageDesc, 0, 0, 2, 1, Qt::AlignTop);
    panel->addWidget(LabelDesc, 0, 1);
    panel->addWidget(CheckBoxIgnore, 1, 1);

    ListBoxSubs = new QListWidget(this);
    ListBoxSubs->setObjectName(QStringLiteral("ListBoxSubs"));
    ListBoxSubs->setCursor(Qt::PointingHandCursor);
    ListBoxSubs->setMinimumSize(480, 240);
    connect(ListBoxSubs, &QListWidget::itemDoubleClicked, this, &TFormPytanie20SelectFirstLine::ListBoxSubsDblClick);

    auto* body = new QVBoxLayout;
    body->addWidget(LabelInfo);
    body->addWidget(PanelFPSInfo);
    body->addWidget(ListBoxSubs);
    SetBody(body);
}

void TFormPytanie20SelectFirstLine::Fill(const QStringList& lines, bool retimed)
{
    // Hiding the panel explicitly, even before the dialog is on screen, is what FormShow later
    // detects with isHidden. isVisible would not do there, as it is also false while the parent is
    // not shown.
    PanelFPSInfo->setVisible(retimed);
    ListBoxSubs->clear();
    ListBoxSubs->addItems(lines);
    // An empty list keeps no current row, so SelectedLine then returns -1.
    if (ListBoxSubs->count() > 0)
        ListBoxSubs->setCurrentRow(0);
}

int TFormPytanie20SelectFirstLine::SelectedLine() const
{
    return ListBoxSubs->currentRow();
}

bool TFormPytanie20SelectFirstLine::IgnoreRetiming() const
{
    // Fill does not touch this box, so its state carries over when the dialog is filled again.
    return CheckBoxIgnore->isChecked();
}

void TFormPytanie20SelectFirstLine::ListBoxSubsDblClick()
{
    // Button1Click is called directly and so bypasses the button's own disabled state, which is
    // why it is tested here.
    if (Button1->isEnabled())
        Button1Click();
}

void TFormPytanie20SelectFirstLine::FormShow()
{
    // Without the notice the window is lower by its place and the list takes it.
    if (!PanelFPSInfo->isHidden())
        ImageDesc->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    // Recalculates the layout at once instead of waiting for the posted layout event, so the list
    // has its final size before the row is set.
    layout()->activate();
    // The first row is selected again on showing, which replaces a row set after Fill.
    if (ListBoxSubs->count() > 0)
        ListBoxSubs->setCurrentRow(0);
}
