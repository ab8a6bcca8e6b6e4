/*
 * Builds a PDF in memory from the pages of others, then labels, clears and stamps them. All steps
 * work on one qpdf document, salida_, which can be written out at any point and changed further.
 * qpdf edits the pages but cannot draw them, so to see whether a corner is free the document is
 * written and drawn by Poppler. Pages lose their annotations as they are added, and the stamp is
 * put on as one, so clearing has to come before stamping.
 */
#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/pdf/PaginaSuelta.h"
#include "platform/pdf/modulo/Modulo.h"

#include <QImage>

#include <poppler-qt6.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace ostrane::motor_pdf {
namespace {

/// Turns qpdf's exceptions into ours.
template <typename Paso>
void ConQpdf(const QString& fallo, Paso paso) {
    try {
        paso();
    } catch (const std::exception& causa) {
        throw Error(Error::Documento, fallo + ": " + causa.what());
    }
}

/// `contenido` must outlive `pdf`; what is copied out of it need not.
std::vector<QPDFPageObjectHelper> LeerPaginas(QPDF& pdf, const QByteArray& contenido) {
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false); // a repaired file may silently lack pages
    // Stream data is taken at the moment of copying, so a QPDF local to one step may be gone when
    // salida_ is written.
    pdf.setImmediateCopyFrom(true);
    pdf.processMemoryFile("PDF", contenido.constData(), contenido.size());
    const auto paginas = QPDFPageDocumentHelper(pdf).getAllPages();
    if (paginas.empty())
        throw std::runtime_error("no tiene páginas");
    return paginas;
}

QByteArray Escribir(QPDF& pdf) {
    QPDFWriter escritor(pdf);
    escritor.setOutputMemory();
    escritor.write();
    const auto contenido = escritor.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(contenido->getBuffer()),
            static_cast<qsizetype>(contenido->getSize())};
}

/// A form may leave the drawing of its values to the reader. qpdf draws them only as it writes the file.
QByteArray ConSusCamposPintados(const QByteArray& contenido) {
    QPDF pdf;
    LeerPaginas(pdf, contenido);
    QPDFAcroFormDocumentHelper formulario(pdf);
    // Most of the work is spared when the form does not ask for it: the bytes go back as they
    // came, without being written again.
    if (!formulario.getNeedAppearances())
        return contenido;
    formulario.generateAppearancesIfNeeded();
    return Escribir(pdf);
}

/// Whether the page draws nothing in the rectangle of that size at its lower left corner.
bool EsquinaLibre(const Poppler::Page& pagina, const QSizeF& esquina) {
    constexpr double Escala = 2; // pixels to the point: without smoothing, a hairline still blackens one
    // Only the corner is drawn. Poppler counts pixels from the top left, so on a page 842 points
    // high a corner 68 high starts at row (842 - 68) * 2 = 1548 and takes 136 rows.
    const QImage imagen = pagina
                              .renderToImage(72 * Escala, 72 * Escala, 0,
                                             int((pagina.pageSizeF().height() - esquina.height()) * Escala),
                                             int(esquina.width() * Escala), int(esquina.height() * Escala))
                              .convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < imagen.height(); ++y) {
        const uchar* fila = imagen.constScanLine(y);
        // Almost white, from 250 up, still counts as empty paper; one darker pixel is enough to
        // call the corner taken.
        if (std::any_of(fila, fila + imagen.width(), [](uchar gris) { return gris < 250; }))
            return false;
    }
    return true;
}

/// Shrinks what the page draws, about the middle of its top edge, until it leaves a strip of that height
/// free along the bottom.
void DejarLibre(QPDF& pdf, QPDFPageObjectHelper& pagina, double alto) {
    constexpr double Holgura = 72 / 25.4; // a millimetre between the page's drawing and the stamp
    const auto caja = pagina.getCropBox().getArrayAsRectangle();
    // On a page of 595 by 842 with a strip of 68, the scale is (842 - 68 - 2.83) / 842, about
    // 0.916, and `lado` about 25 points. Narrowing both sides by that much keeps the proportions
    // of the page in the rectangle below.
    const double ancho = caja.urx - caja.llx,
                 escala = (caja.ury - caja.lly - alto - Holgura) / (caja.ury - caja.lly);
    const double lado = ancho * (1 - escala) / 2;
    QPDFObjectHandle dibujo = pdf.makeIndirectObject(pagina.getFormXObjectForPage());
    // Read now: it would otherwise be read as it is written, from the contents that replace it below.
    const auto datos = dibujo.getStreamData(qpdf_dl_all);
    // The data is already decoded, so the filter and its parameters are set to null; the old ones
    // would have it decoded again.
    dibujo.replaceStreamData(std::string(reinterpret_cast<const char*>(datos->getBuffer()), datos->getSize()),
                             QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    const std::string contenido = pagina.placeFormXObject(
        dibujo, "/Pagina", {caja.llx + lado, caja.lly + alto + Holgura, caja.urx - lado, caja.ury});
    // The form carries the resources that the page's drawing needs, so the page itself keeps only
    // the form.
    pagina.getObjectHandle().replaceKey("/Resources", QPDFObjectHandle::parse("<< /XObject << >> >>"));
    pagina.getObjectHandle().getKey("/Resources").getKey("/XObject").replaceKey("/Pagina", dibujo);
    // From here on the page's content is just the placing of that form.
    pagina.getObjectHandle().replaceKey("/Contents", pdf.newStream(contenido));
}

class UnionQpdf : public Union {
public:
    UnionQpdf() { salida_.emptyPDF(); }

    void Anadir(const QString& ruta) override;
    int Paginas() const override;
    void Rotular(int pagina, const std::function<void(QPainter&, QSizeF)>& pintar) override;
    void DespejarEsquina(const QSizeF& esquina) override;
    void Estampar(const QByteArray& sello, bool despejar) override;
    QByteArray Contenido(const QString& fallo) override;

private:
    mutable QPDF salida_; // qpdf's helpers take it as changeable even to count its pages
};

// Reads the whole file and its page list before touching salida_, so one that cannot be opened
// adds no page. `contenido` is declared before `entrada` because the QPDF reads from it until it
// is destroyed.
void UnionQpdf::Anadir(const QString& ruta) {
    const QByteArray archivo = LeerArchivo(ruta);
    ConQpdf("No se puede leer el PDF " + ruta, [&] {
        const QByteArray contenido = ConSusCamposPintados(archivo);
        QPDF entrada;
        auto paginas = LeerPaginas(entrada, contenido);
        // Draws the annotations into the page content while their appearances are still at hand;
        // the array is removed below. The handles in `paginas` refer to the same objects and see
        // the change.
        QPDFPageDocumentHelper(entrada).flattenAnnotations();
        for (QPDFPageObjectHelper& pagina : paginas) {
            pagina.getObjectHandle().removeKey("/Annots");
            // False appends the page at the end, which keeps the order of the files and of their
            // pages.
            QPDFPageDocumentHelper(salida_).addPage(pagina, false);
        }
    });
}

int UnionQpdf::Paginas() const {
    return static_cast<int>(QPDFPageDocumentHelper(salida_).getAllPages().size());
}

void UnionQpdf::Rotular(int pagina, const std::function<void(QPainter&, QSizeF)>& pintar) {
    ConQpdf("No se puede rotular el PDF", [&] {
        QPDF& salida = salida_;
        // A page number out of range makes at() throw, which ConQpdf turns into an Error.
        QPDFPageObjectHelper destino = QPDFPageDocumentHelper(salida).getAllPages().at(pagina);
        // Turns the content itself, so that the box below has the width and height that the reader
        // sees and the top left corner is the visible one.
        destino.flattenRotation();
        const auto caja = destino.getCropBox().getArrayAsRectangle();
        const QSizeF tamano(caja.urx - caja.llx, caja.ury - caja.lly);
        const QByteArray capa = PintarPaginaSuelta(tamano, [&](QPainter& pintor) { pintar(pintor, tamano); });

        QPDF origen;
        QPDFPageObjectHelper dibujo = LeerPaginas(origen, capa).front();
        const QPDFObjectHandle forma = salida.copyForeignObject(dibujo.getFormXObjectForPage());
        // Resources may be inherited or shared between pages; true asks for the page's own copy,
        // so that the new entry does not show up in the others.
        QPDFObjectHandle recursos = destino.getAttribute("/Resources", true);
        if (!recursos.isDictionary())
            destino.getObjectHandle().replaceKey("/Resources", recursos = QPDFObjectHandle::newDictionary());
        if (!recursos.getKey("/XObject").isDictionary())
            recursos.replaceKey("/XObject", QPDFObjectHandle::newDictionary());
        int sufijo = 0;
        // Labelling a page again must not replace the earlier drawing: the first gets /Rotulo0,
        // the next /Rotulo1.
        const std::string nombre = recursos.getUniqueResourceName("/Rotulo", sufijo);
        recursos.getKey("/XObject").replaceKey(nombre, forma);
        // Wrapped, so that a state that the page leaves set does not move the drawing.
        destino.addPageContents(QPDFObjectHandle::newStream(&salida, "q\n"), true);
        // Comes after the Q, in the state that the page started with. The line breaks keep the
        // operators apart from the page's own content.
        destino.addPageContents(
            QPDFObjectHandle::newStream(&salida, "\nQ\n" + destino.placeFormXObject(forma, nombre, caja)),
            false);
    });
}

void UnionQpdf::DespejarEsquina(const QSizeF& esquina) {
    ConQpdf("No se puede despejar la esquina del sello", [&] {
        QPDF& salida = salida_;
        auto paginas = QPDFPageDocumentHelper(salida).getAllPages();
        for (QPDFPageObjectHelper& pagina : paginas)
            pagina.flattenRotation(); // so that the corner is the one that the reader sees
        // One written copy serves to look at all the pages. It is not affected by the shrinking
        // below, which changes salida_ only.
        const QByteArray escrito = Escribir(salida);
        const auto vista = Poppler::Document::loadFromData(escrito);
        // The pages of both are paired by index, so the counts must agree.
        if (!vista || vista->numPages() != int(paginas.size()))
            throw std::runtime_error("no se puede leer lo que ha compuesto");
        for (int i = 0; i < vista->numPages(); ++i)
            if (!EsquinaLibre(*vista->page(i), esquina))
                DejarLibre(salida, paginas[i], esquina.height());
    });
}

// Puts the same appearance on every page: it is copied into salida_ once, and each annotation
// refers to that copy.
void UnionQpdf::Estampar(const QByteArray& sello, bool despejar) {
    ConQpdf("No se puede sellar el PDF", [&] {
        QPDF& salida = salida_;
        QPDF origen;
        QPDFPageObjectHelper dibujo = LeerPaginas(origen, sello).front();
        // The upper right corner is used as width and height, which asks for a stamp page whose
        // box starts at 0, 0.
        const auto tamano = dibujo.getMediaBox().getArrayAsRectangle();
        const QPDFObjectHandle aspecto = salida.copyForeignObject(dibujo.getFormXObjectForPage());

        // Before the annotations are set: Poppler draws them too, and a stamp already in place
        // would make its own corner look taken and the page shrink.
        if (despejar)
            DespejarEsquina({tamano.urx, tamano.ury});

        for (QPDFPageObjectHelper& pagina : QPDFPageDocumentHelper(salida).getAllPages()) {
            const auto caja = pagina.getCropBox().getArrayAsRectangle();
            auto nota =
                QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Stamp /F 4 /Contents () /AP << >> >>");
            // As large as the stamp's page, so that it is drawn at its own size. A stamp of 380 by
            // 68 on a crop box that starts at 10, 20 gets 10 20 390 88.
            nota.replaceKey("/Rect", QPDFObjectHandle::newFromRectangle(
                                         {caja.llx, caja.lly, caja.llx + tamano.urx, caja.lly + tamano.ury}));
            nota.getKey("/AP").replaceKey("/N", aspecto);
            // Replaces the whole array. Anadir left the pages without annotations, so all that can
            // be lost is an earlier stamp.
            pagina.getObjectHandle().replaceKey(
                "/Annots", QPDFObjectHandle::newArray({salida.makeIndirectObject(nota)}));
        }
    });
}

// Leaves salida_ in place, so pages may still be added and the PDF written again.
QByteArray UnionQpdf::Contenido(const QString& fallo) {
    QByteArray contenido;
    ConQpdf(fallo, [&] { contenido = Escribir(salida_); });
    return contenido;
}

} // namespace

std::unique_ptr<Union> CrearUnionQpdf() {
    return std::make_unique<UnionQpdf>();
}

} // namespace ostrane::motor_pdf
