// The additional-content wizard and the offer of sample content for an empty borders or shapes folder. Nothing here
// runs without a content server in the installation's settings.
#pragma once

#include "net/network_settings.h"

#include <QWizard>

class QThreadPool;

namespace ov::app {

struct SAppPreferences;

class CPayloadWizard : public QWizard {
    Q_OBJECT
public:
    explicit CPayloadWizard(QWidget* parent = nullptr);

private slots:
    void AdjustToContent(int id);
};

/// Kind 2: true. Kinds 0 and 1: when the kind's folder holds none of its files, asks through the warning dialog
/// (whose "do not show again" the preferences keep) and returns the answer; false when files are present.
bool OfferSampleContent(int kind, QWidget* parent, SAppPreferences& preferences);

/// The menu's "download additional content": runs the wizard and, when it is accepted with "Cutting Images" ticked,
/// the download of the cutting images.
/// The archives are unpacked on `unpacking`.
void RunPayloadWizard(QWidget* parent, const net::ContentServer& server, QThreadPool& unpacking);

/// At start-up and when the borders or shapes browser is shown: the offer, then the download when accepted.
void OfferAndDownloadSampleContent(int kind, QWidget* parent, SAppPreferences& preferences,
                                   const net::ContentServer& server, QThreadPool& unpacking);

} // namespace ov::app
