#pragma once

#include <QString>

namespace ostrane {

/// Makes `carpeta` the user's home for as long as it lives, and keeps a certificate store there.
class AlmacenDePrueba {
public:
    explicit AlmacenDePrueba(const QString& carpeta, const QString& clave = {});
    ~AlmacenDePrueba();

    /// Makes a self-signed certificate and imports it as the README says. `sujeto` is written "/CN=Ana/C=ES".
    void Importar(const QString& apodo, const QString& sujeto, int dias = 30) const;
    void Quitar(const QString& apodo) const;

    /// What `pdfsig` says of a file.
    QString Dictamen(const QString& ruta) const;

private:
    QString carpeta_;
    QString almacen_;
    QByteArray hogarAnterior_;
};

} // namespace ostrane
