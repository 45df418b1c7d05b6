// Where the template documents live and how a template's name finds its file. Names are case-sensitive and are base
// names: no "/" and no NUL reach a path.
#pragma once

#include <QString>

namespace ov::app {

/// The data root's "templates" and "linked" folders, created when missing.
QString TemplatesFolder();
QString LinkedTemplatesFolder();

/// A template or linked template name that can name a file of its folder.
bool IsDocumentName(const QString& name);

/// The file of the document named `name` in `folder`: "name.xml" when it exists, else the one file of that base name
/// whose suffix is "xml" in any case. Empty when there is none, or several, or the name is no document name.
QString FindDocumentFile(const QString& folder, const QString& name);

/// `name` without a trailing ".xml" in any case.
QString DocumentBaseName(const QString& name);

} // namespace ov::app
