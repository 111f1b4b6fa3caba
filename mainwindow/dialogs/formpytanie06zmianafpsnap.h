#pragma once
// "Zmień współczynnik FPS napisów": the frame rate the subtitles have now and the one
// they are to get, over the chosen range. The rate in use shows in a link label that a
// click takes over as the target.

#include "mainwindow/dialogs/operationdialog.h"

class LinkLabel;
class QComboBox;
class QLabel;

class TFormPytanie06ZmianaFPSNap : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 325;

    explicit TFormPytanie06ZmianaFPSNap(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QComboBox* ComboBoxFpsAct;  // the rate the subtitles have now
    QComboBox* ComboBoxFpsDest; // the rate they are to get
    QLabel* Label8;
    LinkLabel* LabelFps2;       // the rate in use, offered as the target

    // The opener's filling: the target from the rate in use (when known), the current rate
    // from a measured one (when there is one), and the rate in use as text for the label.
    void FillRates(double fps, const QString& measuredSubtitleFps, const QString& fpsText);

    // The two rates typed, read leniently.
    double SourceRate() const;
    double TargetRate() const;

    void LabelFps2Click();

protected:
    void FormShow() override;
    // Both rates above 0 and not equal.
    bool CheckValues() override;
};
