#pragma once

#include "supplyline_docs/EsquemaDaz.h"
#include "supplyline_docs/ImprimirQuelix.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "supplyline_docs/Paginas.h"
#include "supplyline_reports/FormulariosDaz.h"
#include "support/Edificio.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {

/// Exports the documents of `peticion` and reads them back.
class PruebaDeDocumentos : public Prueba {
protected:
    using Prueba::Prueba;

    /// Counts the pages of all of them, as a run does before its first document.
    const PaginasDocumentos& Contar() {
        trabajo.NumTotalPaginas = CalculoTotalPaginas(entorno.Conexiones,
                                                      {.IdProyecto = peticion.Proyecto,
                                                       .IdDaz = peticion.Daz,
                                                       .IdDaz2 = peticion.Daz2,
                                                       .CopiasQuelix = 1,
                                                       .CopiasCertiDaz = 1,
                                                       .CopiasEsquemaDaz = 1,
                                                       .CopiasMemoriaDaz = 1},
                                                      trabajo.PaginasDocumentos);
        return trabajo.PaginasDocumentos;
    }

    /// The text of a document that must take `paginas` pages, rightly numbered and laid out.
    std::string Leer(const QString& ruta, int primera, int paginas) {
        const PdfLeido pdf(ruta);
        EXPECT_EQ(pdf.Paginas(), paginas) << ruta.toStdString();
        for (int i = 0; i < pdf.Paginas(); ++i)
            EXPECT_THAT(
                pdf.Texto(i + 1),
                testing::HasSubstr(
                    QString("Página %1 de %2").arg(primera + i).arg(trabajo.NumTotalPaginas).toStdString()));
        const QString prueba = testing::UnitTest::GetInstance()->current_test_info()->name();
        pdf.Revisar(QString(prueba).replace('/', '-') + '-' + ruta.section('/', -1).chopped(4));
        return pdf.Texto() + ' ';
    }

    std::string Documento(const FormularioInforme& formulario, int paginas = 1) {
        const int primera = ++trabajo.NumPagina;
        const QString ruta = formulario.RutaPdf(trabajo, peticion, salida);
        EscribirArchivo(ruta, formulario.Componer(entorno, trabajo, peticion).ComoPdf());
        trabajo.NumPagina += paginas - 1;
        return Leer(ruta, primera, paginas);
    }

    /// The text of each sheet of a part.
    std::vector<std::string> Hojas(decltype(ImprimirQuelix2) bucle, int hojas) {
        int pagina = trabajo.NumPagina;
        trabajo.ListaPdf.clear();
        EXPECT_TRUE(bucle(entorno, trabajo, peticion, 1, salida, hojas));
        EXPECT_EQ(trabajo.ListaPdf.size(), hojas);
        std::vector<std::string> textos;
        for (const QString& ruta : trabajo.ListaPdf)
            textos.push_back(Leer(ruta, ++pagina, 1));
        return textos;
    }

    std::vector<std::string> Esquema() {
        EXPECT_TRUE(PrepararEsquemaDAZ(guion, daz, peticion.Daz));
        const std::array formularios{&frmRptImprimirEsquemaDaz, &frmRptImprimirEsquemaDaz2,
                                     &frmRptImprimirEsquemaDaz3};
        std::vector<std::string> textos;
        for (int i = 0; i < trabajo.PaginasDocumentos.PaginasEsquemaDaz1; ++i)
            textos.push_back(Documento(*formularios.at(i)));
        return textos;
    }

    std::string Memoria() {
        PrepararMemoriaDAZ(daz, peticion.Daz);
        return Documento(frmRptImprimirMemoriaDaz, trabajo.PaginasDocumentos.PaginasMemoriaDaz1);
    }

    TrabajoImpresion trabajo;
    Peticion peticion{.Proyecto = 12, .Daz = 7, .Archivo = "Doc"};
    QString salida = Ruta("Temp");
};

/// How often `buscado` stands in the texts.
inline int Veces(const std::vector<std::string>& textos, const QString& buscado) {
    int veces = 0;
    for (const std::string& texto : textos)
        veces += static_cast<int>(QString::fromStdString(texto).count(buscado));
    return veces;
}

} // namespace ostrane
