// The Toolset's "Histograms" page: a histogram of each channel of the region's preview, and all channels together,
// each with levels that edit the channel's tone curve: the black and white points are its end knots' inputs, the mid
// point the gamma its inner knots follow. Changes go to the window through SignalHistogramsChange; the tone panel's
// come back through LoadCurves.
#pragma once

#include "imaging/tone_curves.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;

namespace ov::app {

class CHistogramAggregate;
class CImageDescription;

class CHistogramsControls : public QWidget {
    Q_OBJECT

public:
    static constexpr int kGroups = 5;

    explicit CHistogramsControls(QWidget* parent = nullptr);

    /// The picture's channel count, its curves and the preview whose samples the histograms count.
    void SetImage(int channels, const imaging::CToneCurves& curves, const CImageDescription& picture);
    /// Takes the tone panel's curves without telling anyone.
    void LoadCurves(const imaging::CToneCurves& curves);
    const imaging::CToneCurves& Curves() const { return curves_; }

    /// Null for a channel the picture lacks.
    CHistogramAggregate* Group(int index) const { return groups_[index]; }
    QCheckBox& LogScaleBox() const { return *logScale_; }
    QPushButton& ResetButton() const { return *reset_; }

signals:
    void SignalHistogramsChange();

private slots:
    void RespondToHistSlider(int WhichMarker, float NewVal);
    void MinimumEdited();
    void MidPointEdited();
    void MaximumEdited();
    void OnReset();
    void OnLogScale(int inState);

private:
    int GroupOf(const QObject* child) const;
    void FieldEdited(int marker);
    void RefreshFromCurves();

    std::array<CHistogramAggregate*, kGroups> groups_{};
    QCheckBox* logScale_;
    QPushButton* reset_;
    imaging::CToneCurves curves_;
};

} // namespace ov::app
