// The size and position palette: the page-relative position and size of the current picture, or the position of the
// picked guide, in the display unit, to read and to type; and the three one-click shuffles.
#pragma once

#include <QPointer>
#include <QToolBar>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace ov::qt {
class CLineEditNoPaste;
}

namespace ov::app {

class CanvasShuffle;
class Cv10Guide;
class Cv10Region;
class Cv10RegionsScene;

class CPropertiesPalette : public QToolBar {
    Q_OBJECT

public:
    /// `shuffle` may be null: the shuffle buttons are then off.
    CPropertiesPalette(Cv10RegionsScene& scene, CanvasShuffle* shuffle, QWidget* parent = nullptr);

    /// Shows the region's numbers; none forgets the region, whose numbers stay until another is shown.
    void SetRegion(Cv10Region* region);
    /// Shows the guide's position; none forgets it.
    void SetGuide(Cv10Guide* guide);

    Cv10Region* Region() const { return region_; }
    QLineEdit& X() const;
    QLineEdit& Y() const;
    QLineEdit& W() const;
    QLineEdit& H() const;
    QLineEdit& GuidePosition() const { return *guidePosition_; }
    QWidget& RegionPanel() const { return *regionPanel_; }
    QWidget& GuidePanel() const { return *guidePanel_; }

public slots:
    void SlotUnitsChanged();
    void AssignScaleDataToRegion();
    void AssignDataToGuide();
    void OnShuffleSkyline();
    void OnShuffleShelf();
    void OnShuffleGuillotine();

private:
    void Shuffle(int method);

    Cv10RegionsScene& scene_;
    CanvasShuffle* shuffle_;
    QPointer<Cv10Region> region_;
    QPointer<Cv10Guide> guide_;
    QWidget* regionPanel_;
    QWidget* guidePanel_;
    qt::CLineEditNoPaste* fields_[4] = {};
    QLineEdit* guidePosition_;
    QComboBox* guideType_;
};

} // namespace ov::app
