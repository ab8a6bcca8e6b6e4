/*
 * Counts the pages of a set of documents, exports them as PDF and reads the files back to check
 * their page counts and footers. The running number in trabajo.NumPagina ties the steps together:
 * Documento() takes the next number from it, Hojas() starts from where it stands, and both pass
 * the files to Leer(). The total is worked out before the first export, because the footers carry
 * it. Exports must therefore follow the order of the page numbers.
 */
#include "PruebaDeDocumentos.h"

#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "supplyline_docs/Paginas.h"
#include "support/PdfLeido.h"

namespace ostrane {

int Veces(const Textos& textos, const QString& buscado) {
    qsizetype veces = 0;
    for (const std::string& texto : textos)
        veces += QString::fromStdString(texto).count(buscado);
    return static_cast<int>(veces);
}

PruebaDeDocumentos::Juego PruebaDeDocumentos::MemoriaDeDiseno() {
    PaginasDocumentos& paginas = trabajo.PaginasDocumentos;
    trabajo.NumTotalPaginas = CalculoTotalPaginas(entorno, trabajo,
                                                  {.IdProyecto = peticion.Proyecto,
                                                   .IdDaz = peticion.Daz,
                                                   .IdDaz2 = peticion.Daz2,
                                                   .CopiasQuelix = 1,
                                                   .CopiasCertiDaz = 1,
                                                   .CopiasEsquemaDaz = 1,
                                                   .CopiasMemoriaDaz = 1});
    // A braced list is evaluated from left to right, and the numbering needs that: each part
    // starts from where trabajo.NumPagina stands after the one before. The empty first entry puts
    // part 1 at index 1.
    return {.Partes = {Textos{}, Textos{Documento(frmRptImprimirQuelix1)},
                       Hojas(ImprimirQuelix2, paginas.PaginasQuelix2Daz1),
                       Hojas(ImprimirQuelix3, paginas.PaginasQuelix3Daz1),
                       Hojas(ImprimirQuelix4, paginas.PaginasQuelix4),
                       Hojas(ImprimirQuelix5, paginas.PaginasQuelix5),
                       Textos{Documento(frmRptImprimirQuelix6)}}};
}

PruebaDeDocumentos::Juego PruebaDeDocumentos::Todos() {
    Juego juego = MemoriaDeDiseno();
    juego.Certificado = Documento(frmRptImprimirCertiDAZ1);

    const Peticion general = peticion;
    // The count comes from MemoriaDeDiseno(), which must have run by now. Hoja is itself the loop
    // counter, since the export reads the sheet from peticion.
    peticion.Hojas = trabajo.PaginasDocumentos.PaginasEsquemaDaz1;
    for (peticion.Hoja = 1; peticion.Hoja <= peticion.Hojas; ++peticion.Hoja) {
        PrepararEsquemaDAZ(daz, peticion.Daz, peticion.Hoja);
        juego.Esquema.push_back(Documento(FormularioDeEsquemaDAZ(peticion.Hoja)));
    }
    peticion = general;

    PrepararMemoriaDAZ(daz, peticion.Daz);
    juego.Memoria = Documento(frmRptImprimirMemoriaDaz, trabajo.PaginasDocumentos.PaginasMemoriaDaz1);
    return juego;
}

std::string PruebaDeDocumentos::Documento(const FormularioInforme& formulario, int paginas) {
    const int primera = ++trabajo.NumPagina;
    const QString ruta = formulario.RutaPdf(trabajo, peticion, salida);
    EscribirArchivo(ruta, formulario.Componer(entorno, trabajo, peticion).ComoPdf()); // says why, if it fails
    // With NumPagina at 4 and three pages, primera is 5 and the number ends at 7.
    trabajo.NumPagina += paginas - 1;
    return Leer(ruta, primera, paginas);
}

Textos PruebaDeDocumentos::Hojas(decltype(ImprimirQuelix2) bucle, int hojas) {
    // Taken before bucle runs, as bucle gets the same trabajo and can move its number on.
    int pagina = trabajo.NumPagina;
    trabajo.ListaPdf.clear();
    bucle(entorno, trabajo, peticion, 1, salida, hojas);
    EXPECT_EQ(trabajo.ListaPdf.size(), hojas);
    Textos textos;
    for (const QString& ruta : trabajo.ListaPdf)
        textos.push_back(Leer(ruta, ++pagina, 1));
    return textos;
}

std::string PruebaDeDocumentos::Leer(const QString& ruta, int primera, int paginas) {
    const PdfLeido pdf(ruta);
    EXPECT_EQ(pdf.Paginas(), paginas) << ruta.toStdString();
    for (int i = 0; i < pdf.Paginas(); ++i) {
        const QString pie = QString("Página %1 de %2").arg(primera + i).arg(trabajo.NumTotalPaginas);
        EXPECT_THAT(pdf.Texto(i + 1), testing::HasSubstr(pie.toStdString()));
    }
    QString prueba = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterised tests hold slashes, which are replaced here; page 7 gives the ending
    // "-07".
    pdf.Revisar(prueba.replace('/', '-') + QString("-%1").arg(primera, 2, 10, QChar('0')));
    return pdf.Texto();
}

} // namespace ostrane
