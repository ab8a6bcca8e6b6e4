/*
 * Puts very long names into the example project, prints it to PDF through the print dialog and
 * reads every page back to see that none of them was shortened. The names go into the two
 * databases before the dialog is built, and the scripted answers are queued before the button that
 * uses them is pressed. The finished document is then checked page by page, while two counters
 * make sure the holder's name was really found.
 */
#include "documents/ArchivosDelJuego.h"
#include "documents/frmImprimir.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Prueba.h"

#include <QAbstractItemView>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

struct Nombres {
    // Becomes the suffix of the test's name, so GoogleTest needs it unique and free of spaces or
    // punctuation.
    const char* Caso;
    // Emplazamiento and Empresa go together: the test looks only at whether Emplazamiento is
    // empty, and if so leaves both as the example data has them.
    QString Titular, Emplazamiento, Empresa, Edificio;
};

/// The building of the example data (3) with the longest names that its holders, streets, companies and
/// buildings are given: the names as they are kept, one with a line break, and the building's of 180 and 250
/// characters.
class NombresEnteros : public Prueba, public testing::WithParamInterface<Nombres> {
protected:
    NombresEnteros() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    const QString destino = Ruta("obras");
    Edicion edicion;
    TrabajoImpresion trabajo;
    // Declared last, so the dialog is destroyed before the edicion and trabajo it is built with.
    std::optional<frmImprimir> imprimir;
};

const QString Titular128 = "COMUNIDAD DE PROPIETARIOS DEL CONJUNTO RESIDENCIAL «JARDINES DEL GUADALQUIVIR», "
                           "PORTALES 1 A 4, REPRESENTADA POR SU PRESIDENTA D.ª";
const QString Titular122 =
    "SOCIEDAD COOPERATIVA ANDALUZA DE VIVIENDAS\nNUESTRA SEÑORA DE LA ESPERANZA DE TRIANA Y "
    "SAN JUAN DE AZNALFARACHE, EN FORMACIÓN";
const QString Calle = "de la Virgen de la Esperanza de Triana y del Santísimo Cristo de las Tres Caídas";
const QString Empresa =
    "INSTALACIONES ELÉCTRICAS Y TELECOMUNICACIONES DEL ALJARAFE Y LA VEGA DEL GUADALQUIVIR, "
    "SOCIEDAD LIMITADA LABORAL";
const QString Edificio =
    "EDIFICIO DE VIVIENDAS, LOCALES COMERCIALES, OFICINAS Y GARAJES «RESIDENCIAL JARDINES DEL "
    "GUADALQUIVIR», CON ACCESO POR LA AVENIDA DE LA PALMERA Y POR LA CALLE DEL PROFESOR "
    "GARCÍA GONZÁLEZ, PORTALES DEL 1 AL 4, BLOQUES NORTE Y SUR, FASES PRIMERA Y SEGUNDA";

INSTANTIATE_TEST_SUITE_P(Largos, NombresEnteros,
                         testing::Values(Nombres{"TitularYEdificio", Titular128, "", "", Edificio.left(180)},
                                         Nombres{"TodoConSaltoDeLinea", Titular122, Calle, Empresa,
                                                 Edificio}),
                         [](const auto& caso) { return std::string(caso.param.Caso); });

TEST_P(NombresEnteros, NingunaPaginaDelJuegoCortaUnNombre) {
    const Nombres& largos = GetParam();
    // Keeps the cases demanding if someone edits the names. The first case's building is cut to
    // exactly 180 characters, so it sits right on the limit.
    ASSERT_GE(largos.Titular.size(), 122);
    ASSERT_GE(largos.Edificio.size(), 180);
    base.Ejecutar("UPDATE CabeceraProyecto SET NombreCliente = ? WHERE IdProyecto = 3", {largos.Titular});
    if (!largos.Emplazamiento.isEmpty())
        base.Ejecutar("UPDATE CabeceraProyecto SET DireccionEmplazamiento = ?, NombreEmpresa = ? "
                      "WHERE IdProyecto = 3",
                      {largos.Emplazamiento, largos.Empresa});
    // There is no WHERE, so every row of the table gets the long name.
    daz.Ejecutar("UPDATE DadesDAZ2 SET EtiquetaDaz = ?", {largos.Edificio});

    const Mando ventana(imprimir.emplace(entorno, edicion, trabajo));
    auto& lista = ventana.Control<QAbstractItemView>("ListView1");
    // Finds the project by the number in column 0, not by its position. Select without Clear adds
    // to the current selection, and Rows extends it across all columns.
    for (int fila = 0; fila < lista.model()->rowCount(); ++fila)
        if (lista.model()->index(fila, 0).data().toInt() == 3)
            lista.selectionModel()->select(lista.model()->index(fila, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ventana.Escribir("txtMante", "1");
    // Both answers wait in the script before the click: first the refusal, then the destination
    // folder.
    guion.Responder(false);
    guion.Responder(destino);
    ventana.Pulsar("cmdPDF");
    // Any other icon ends the test here, before it tries to read the PDF.
    ASSERT_EQ(guion.Tomar().Icono, Icono::Informacion);

    const PdfLeido pdf(RutaDelJuego(destino, 3));
    // The holder's length is what tells the two cases apart in this label.
    pdf.Revisar(QString("nombres-enteros-%1").arg(largos.Titular.size()));
    // The line break becomes a space, so "VIVIENDAS\nNUESTRA" is looked for as "VIVIENDAS
    // NUESTRA". The holder must stay first, as the counters use index 0.
    QStringList nombres{largos.Titular.simplified(), largos.Edificio};
    if (!largos.Emplazamiento.isEmpty())
        nombres << largos.Emplazamiento << largos.Empresa;
    int conTitular = 0, conCajetin = 0;
    for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina) {
        SCOPED_TRACE(pagina);
        const QString texto = QString::fromStdString(pdf.Texto(pagina));
        EXPECT_FALSE(texto.contains("…")) << texto.toStdString();
        // Wherever a name begins, it is there whole.
        for (const QString& nombre : nombres) {
            // The first 24 characters, such as "SOCIEDAD COOPERATIVA AND", show that a name starts
            // on this page. A page without them is not checked for that name, hence the minimum
            // counts after the loop.
            if (texto.contains(nombre.left(24))) {
                EXPECT_THAT(texto.toStdString(), HasSubstr(nombre.toStdString()));
            }
        }
        // Each adds 0 or 1, so these count pages, not appearances.
        conTitular += texto.contains(nombres[0]);
        conCajetin += texto.contains("Titular " + nombres[0]);
    }
    // The drawings, parts 2 to 5, the certificate and part 1 all name the holder; the title block of the
    // drawings and of parts 2 to 5 too.
    EXPECT_GE(conCajetin, 10);
    // A page counted in conCajetin is counted in conTitular too, so the 2 stands for pages that
    // name the holder without the title block's "Titular " before it.
    EXPECT_GE(conTitular, conCajetin + 2);
}

} // namespace
} // namespace ostrane
