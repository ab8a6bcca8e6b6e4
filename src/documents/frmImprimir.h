#pragma once

#include "documents/VentanaDocumentos.h"

class QLineEdit;

namespace ostrane {

class AlmacenCertificados;

/// Sends the documents of the chosen projects to the printer, or to one PDF each, signed or not.
class frmImprimir : public VentanaDocumentos {
public:
    frmImprimir(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo);

private:
    enum class Destino { Impresora, Pdf };

    QLayout* CrearCaja(const GrupoDeDocumentos& grupo);
    /// Tidies the copy boxes and reads them. Nothing, after a message, when there is nothing to do.
    std::optional<DocumentosElegidos> LeerEleccion(Destino destino);
    bool QuiereInstrucciones();
    /// Asks for the store's password when it has one. False when the user gives none, or a wrong one.
    bool Desbloquear(AlmacenCertificados& almacen);

    void Imprimir();
    void Exportar();
    void Firmar();
    void ProducirPdf(DocumentosElegidos elegidos, const QString& exito,
                     const std::function<void(const QString&)>& rematar = {}, const QString& reparo = {});

    std::vector<QLineEdit*> cajas_; ///< in the order of GruposDeDocumentos
};

} // namespace ostrane
