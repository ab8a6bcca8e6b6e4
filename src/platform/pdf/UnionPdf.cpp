#include "platform/pdf/UnionPdf.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace ostrane {

struct UnionPdf::Estado {
    QPDF Salida;
};

UnionPdf::UnionPdf() : estado_(std::make_unique<Estado>()) {
    estado_->Salida.emptyPDF();
}

UnionPdf::~UnionPdf() = default;

void UnionPdf::Anadir(const QString& ruta) {
    const QByteArray contenido = LeerArchivo(ruta);
    try {
        QPDF entrada;
        entrada.setSuppressWarnings(true);
        entrada.setAttemptRecovery(false); // a repaired file may silently lack pages
        entrada.setImmediateCopyFrom(true);
        entrada.processMemoryFile("PDF", contenido.constData(), contenido.size());
        const auto paginas = QPDFPageDocumentHelper(entrada).getAllPages();
        if (paginas.empty())
            throw std::runtime_error("no tiene páginas");
        for (const QPDFPageObjectHelper& pagina : paginas)
            QPDFPageDocumentHelper(estado_->Salida).addPage(pagina, false);
    } catch (const std::exception& fallo) {
        throw Error(Error::Documento, "No se puede leer el PDF " + ruta + ": " + fallo.what());
    }
}

void UnionPdf::Guardar(const QString& ruta) {
    std::shared_ptr<Buffer> contenido;
    try {
        QPDFWriter escritor(estado_->Salida);
        escritor.setOutputMemory();
        escritor.write();
        contenido = escritor.getBufferSharedPointer();
    } catch (const std::exception& fallo) {
        throw Error(Error::Documento, "No se puede componer el PDF " + ruta + ": " + fallo.what());
    }
    EscribirArchivo(ruta, QByteArray::fromRawData(reinterpret_cast<const char*>(contenido->getBuffer()),
                                                  static_cast<qsizetype>(contenido->getSize())));
}

} // namespace ostrane
