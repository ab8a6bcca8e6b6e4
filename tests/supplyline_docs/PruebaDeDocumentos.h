#pragma once

#include "supplyline_docs/ImprimirQuelix.h"
#include "supplyline_reports/FormulariosDaz.h"
#include "support/Edificio.h"
#include "support/Prueba.h"

#include <gmock/gmock.h>

namespace ostrane {

/// The text of each page.
using Textos = std::vector<std::string>;

/// How often `buscado` stands in the texts.
int Veces(const Textos& textos, const QString& buscado);

/// Exports the documents of `peticion` and reads them back. Each must take the pages counted for it, carry
/// their numbers and be well laid out.
class PruebaDeDocumentos : public Prueba {
protected:
    using Prueba::Prueba;

    struct Juego {
        std::array<Textos, 7> Partes; ///< of the design report, from 1
        std::string Certificado;
        Textos Esquema;
        std::string Memoria;
    };

    Juego MemoriaDeDiseno();
    /// Also the documents of the first supply line.
    Juego Todos();

    std::string Documento(const FormularioInforme& formulario, int paginas = 1);
    Textos Hojas(decltype(ImprimirQuelix2) bucle, int hojas);

    TrabajoImpresion trabajo;
    Peticion peticion{.Proyecto = 12, .Daz = 7, .Archivo = "Doc"};
    QString salida = Ruta("Temp");

private:
    std::string Leer(const QString& ruta, int primera, int paginas);
};

} // namespace ostrane
