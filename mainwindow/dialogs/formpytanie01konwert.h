#pragma once
// "Konwertuj format napisów": the target format of a conversion, with the header values
// of a SubStation Alpha target (font, size, outline, shadow, bottom margin, script
// height) and the range. The SSA group shows only while "SSA..." is chosen, and the
// window widens and narrows with it.

#include "mainwindow/dialogs/formatgroup.h"
#include "mainwindow/dialogs/operationdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
struct TIni;

// The header values of a SubStation Alpha target, as typed.
struct SsaHeaderValues {
    QString font;
    QString fontSize;
    QString outline;
    QString shadow;
    QString marginV;
    QString playResY;
};

class TFormPytanie01Konwert : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 305;

    explicit TFormPytanie01Konwert(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    FormatGroup Formats; // GroupBoxTime with RadioButton1..5 and Label1..5 (MicroDVD at creation)
    QGroupBox* GroupBoxTime;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QGroupBox* GroupBoxSSA = nullptr;
    QComboBox* ComboBox1 = nullptr; // font name: the installed fonts, any text may be typed
    QLineEdit* Edit2 = nullptr;     // font size
    QLineEdit* Edit3 = nullptr;     // outline width
    QLineEdit* Edit4 = nullptr;     // shadow depth
    QLineEdit* Edit5 = nullptr;     // bottom margin
    QLineEdit* Edit6 = nullptr;     // script height

    // The opener's filling: the header values from the [SSA] settings, the script height
    // from the movie's picture height when a movie is loaded (pictureHeight above 0).
    void FillSsaValues(const TIni& ini, int pictureHeight);

    // The chosen format code (1 to 5) and the SSA values as typed.
    int TargetFormat() const { return Formats.Format(); }
    SsaHeaderValues SsaValues() const;
    // Keeps the SSA values for the conversion in `appInfo`.
    void KeepSsaValues(TAppInfo& appInfo) const;
    // Keeps them in `appInfo` and, as numbers after the font, in the [SSA] settings of
    // `ini`.
    void StoreSsaValues(TAppInfo& appInfo, TIni& ini) const;

    // Shows the SSA group exactly while "SSA..." is chosen, and fits the width to it.
    void RadioButton1Click();
    // A double click on a format acts as OK when OK is enabled.
    void RadioButton1DblClick();

protected:
    void FormShow() override;
    bool CheckValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
