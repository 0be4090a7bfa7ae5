#pragma once
// Reads the resources linked into a Windows program (.exe): the tree of the
// PE image's resource directory, type, then name, then language, down to the
// bytes of every resource, as the resource compiler wrote them.

#include "ResourceFile.h"

#include <QByteArray>
#include <QList>

namespace PeResources {

// Throws std::runtime_error when the bytes are not a PE image with resources.
QList<ResourceFile::Resource> Parse(const QByteArray &Image);

} // namespace PeResources
