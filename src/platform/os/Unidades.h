#pragma once

#include <QStringList>

namespace ostrane {

/// Where the fixed drives are mounted: the local file systems, without pseudo, network or removable ones.
QStringList UnidadesFijas();

struct ContenidoCarpeta {
    QStringList
        Subcarpetas;  ///< full paths; no links, and none that is the mount point of another file system
    int Entradas = 0; ///< folders and files
};

/// Lists a folder without its hidden entries. One that cannot be listed is empty.
ContenidoCarpeta ListarCarpeta(const QString& carpeta);

} // namespace ostrane
