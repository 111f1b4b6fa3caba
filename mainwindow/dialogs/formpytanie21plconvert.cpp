/*
 * Builds the dialog that picks an input and an output standard for Polish letters, both by index
 * into the same list of names. The constructor fills the boxes through FormCreate, and Fill
 * replaces the initial choice with the stored one. Each change of either box runs
 * ComboBoxInChange, which enables or disables OK. Source and Target return the indexes, and
 * StoreDefaults writes them to TIni.
 */
#include "mainwindow/dialogs/formpytanie21plconvert.h"

#include "engine/polishletters.h"
#include "language/applylanguage.h"
#include "mainwindow/dialogs/dialogwidgets.h"
#include "settings/tini.h"

#include <QComboBox>
#include <QFormLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

TFormPytanie21PLConvert::TFormPytanie21PLConvert(QWidget* parent, TAppInfo* appInfo)
    : OperationDialog("FormPytanie21PLConvert", FormCode::Pytanie21PLConvert, HelpTopic,
                      QStringLiteral("Zmiana standardu znaków"), parent, appInfo)
{
    GroupBoxStd = new QGroupBox(QStringLiteral("Standard polskich znaków diakrytycznych"), this);
    GroupBoxStd->setObjectName(QStringLiteral("GroupBoxStd"));
    ComboBoxIn = new QComboBox(GroupBoxStd);
    ComboBoxIn->setObjectName(QStringLiteral("ComboBoxIn"));
    ComboBoxOut = new QComboBox(GroupBoxStd);
    ComboBoxOut->setObjectName(QStringLiteral("ComboBoxOut"));
    for (QComboBox* box : {ComboBoxIn, ComboBoxOut}) {
        box->setEditable(false);
        box->setMaxVisibleItems(15);
    }
    ComboBoxIn->addItems(PolishStandardNames());
    auto* group = new QFormLayout(GroupBoxStd);
    group->addRow(MakePlainLabel(GroupBoxStd, "Label1", QStringLiteral("Wejściowy:"), ComboBoxIn), ComboBoxIn);
    group->addRow(MakePlainLabel(GroupBoxStd, "Label2", QStringLiteral("Wyjściowy:"), ComboBoxOut), ComboBoxOut);

    auto* body = new QVBoxLayout;
    body->addWidget(GroupBoxStd);
    body->addWidget(MakeZoneGroup());
    body->addWidget(MakeAsDefaultBox());
    SetBody(body);

    // The boxes are filled before the signals are connected, so filling does not run the rule
    // halfway; the call after the connections applies it once to the finished state.
    FormCreate();
    connect(ComboBoxIn, &QComboBox::currentIndexChanged, this, &TFormPytanie21PLConvert::ComboBoxInChange);
    connect(ComboBoxOut, &QComboBox::currentIndexChanged, this, &TFormPytanie21PLConvert::ComboBoxInChange);
    ComboBoxInChange();
}

void TFormPytanie21PLConvert::FormCreate()
{
    // The output box copies the input box entry by entry, so an index means the same standard in
    // both. The comparison of Source with Target relies on this.
    for (int i = 0; i < ComboBoxIn->count(); ++i)
        ComboBoxOut->addItem(ComboBoxIn->itemText(i));
    ComboBoxIn->setCurrentIndex(1);
    ComboBoxOut->setCurrentIndex(0);
}

void TFormPytanie21PLConvert::Fill(const TIni& ini)
{
    ComboBoxIn->setCurrentIndex(ini.PlCharsInStandard);
    ComboBoxOut->setCurrentIndex(ini.PlCharsOutStandard);
    // setCurrentIndex emits nothing when the index stays the same, so the rule is applied here in
    // any case.
    ComboBoxInChange();
}

int TFormPytanie21PLConvert::Source() const
{
    return ComboBoxIn->currentIndex();
}

int TFormPytanie21PLConvert::Target() const
{
    return ComboBoxOut->currentIndex();
}

void TFormPytanie21PLConvert::StoreDefaults(TIni& ini) const
{
    ini.PlCharsInStandard = Source();
    ini.PlCharsOutStandard = Target();
}

void TFormPytanie21PLConvert::ComboBoxInChange()
{
    // Index 0 is the entry without Polish letters, so it can be a target but not a source. From 1
    // to 0 enables OK; from 0 to 3 and from 2 to 2 disable it. An input box with no current entry
    // gives -1 and is refused too.
    Button1->setEnabled(Source() > 0 && Source() != Target());
}

void TFormPytanie21PLConvert::FormShow()
{
    // The rule holds from the start, not only after a list changes.
    ComboBoxInChange();
}
