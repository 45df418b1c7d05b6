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
    ~CPropertiesPalette() override;

    /// Shows the region's numbers; none forgets the region, whose numbers stay until another is shown.
    void SetRegion(Cv10Region* region);
    /// Shows the guide's position; none forgets it.
    void SetGuide(Cv10Guide* guide);
    /// The region's place or size changed: when it is the one shown, its numbers are taken anew once the change is
    /// over, however many steps it took and however many other regions moved with it.
    void FollowRegion(const Cv10Region& region);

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
    /// The numbers of the shown region or guide; fields whose number did not change keep what is typed in them.
    void ShowRegionNumbers(const Cv10Region& region, bool all);
    void ShowGuideNumber(const Cv10Guide& guide, bool all);
    void ScheduleRefresh();
    void Refresh();

    Cv10RegionsScene& scene_;
    CanvasShuffle* shuffle_;
    QPointer<Cv10Region> region_;
    QPointer<Cv10Guide> guide_;
    QWidget* regionPanel_;
    QWidget* guidePanel_;
    qt::CLineEditNoPaste* fields_[4] = {};
    QLineEdit* guidePosition_;
    QComboBox* guideType_;
    /// What the fields showed last, to tell a changed number from a field being typed in.
    QString shown_[4];
    QString shownGuide_;
    bool refreshPending_ = false;
};

} // namespace ov::app
