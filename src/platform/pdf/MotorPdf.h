#pragma once

#include "platform/os/Biblioteca.h"
#include "platform/pdf/AlmacenCertificados.h"
#include "platform/pdf/VersionMotorPdf.h" // made by the build from the text of this contract

#include <QImage>
#include <QSizeF>

#include <functional>
#include <memory>

class QPainter;

// Private to this folder.
//
// The PDF libraries (poppler, qpdf, NSS) bring some thirty libraries of their own, whose loading took a fifth
// of every start. The code that uses them is therefore a module, motor_pdf.so beside the program, loaded the
// first time that a PDF is read, joined or signed. This header is its contract: the classes that cross
// between the module and the program, for which those of this folder stand in front.
namespace ostrane::motor_pdf {

/// Changes with any change to this header or to those of the types it passes, as the build derives it.
inline constexpr std::uint64_t VersionContrato = OSTRANE_VERSION_MOTOR_PDF;

class Documento {
public:
    virtual ~Documento() = default;
    virtual int Paginas() const = 0;
    virtual QSizeF Tamano(int pagina) const = 0;
    virtual QImage Pintar(int pagina, double escala) const = 0;
};

class Union {
public:
    virtual ~Union() = default;
    virtual void Anadir(const QString& ruta) = 0;
    virtual int Paginas() const = 0;
    virtual void Rotular(int pagina, const std::function<void(QPainter&, QSizeF)>& pintar) = 0;
    virtual void DespejarEsquina(const QSizeF& esquina) = 0;
    virtual void Estampar(const QByteArray& sello, bool despejar) = 0;
    /// The file as it stands; a failure says `fallo` and why.
    virtual QByteArray Contenido(const QString& fallo) = 0;
};

class Almacen {
public:
    virtual ~Almacen() = default;
    virtual bool PideClave() const = 0;
    virtual void Desbloquear(const QString& clave) = 0;
    virtual QList<Certificado> Listar() const = 0;
    virtual void Firmar(const QString& entrada, const QString& salida,
                        const AlmacenCertificados::Firma& firma) const = 0;
};

/// What the module offers. Each operation does what the class or function of the same name promises.
class Motor {
public:
    virtual ~Motor() = default;
    virtual std::unique_ptr<Documento> AbrirDocumento(const QString& ruta) = 0;
    virtual std::unique_ptr<Union> CrearUnion() = 0;
    virtual std::unique_ptr<Almacen> AbrirAlmacen() = 0;
    virtual bool VerificarFirma(const QString& ruta, const QString& numSerie) = 0;
};

/// The module, loaded on the first call. Throws when it is missing, damaged or of another version.
Motor& Cargar();

} // namespace ostrane::motor_pdf

/// The module's one entry point. Its object is the module's `Motor`, which lives until the process ends.
extern "C" ostrane::EntradaModulo ostrane_motor_pdf();
