#pragma once
// The pictures of the Series D pages: our own illustrations, drawn by the
// atelier from a motif and a caption (a sun over hills, a tree, a wave…) and
// written as Windows DIB (BMP, 24 bits). Drawing text needs a QGuiApplication.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace odra::atelier {

// The motifs an author may ask for, as written in a source.
QStringList illustrationMotifs();
bool isIllustrationMotif(const QString &canonicalMotif);

QImage drawIllustration(const QString &canonicalMotif, const QString &caption, QSize size);
// Empty when the picture cannot be encoded.
QByteArray illustrationBytes(const QString &canonicalMotif, const QString &caption, QSize size);

} // namespace odra::atelier
