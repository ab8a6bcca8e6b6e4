/*
 * Tests the form with the data of the installation company and its technicians, from the first
 * saving to a failure halfway. The window is filled and accepted through Mando, then the tables
 * Empresa and Tecnicos are read back. Accepting checks required fields, asks about each doubtful
 * identity number and only then saves everything together.
 */
#include "registers/frmEmpresa.h"

#include "support/Mando.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class DatosDeEmpresa : public Prueba {
protected:
    const Empresa empresa{.Nombre = "Voltia SL", .Nif = "B58818501", .Certificado = "C:\\reic.pdf"};
    // The key is the technician's place on the form. Places 2 and 3 are left empty so that any
    // renumbering would be noticed.
    const Tecnicos tecnicos = {{1, {"Ana", "Gil", "12345678Z", "77", "B"}}, {4, {"Luis", "", "", "", "E"}}};
};

TEST_F(DatosDeEmpresa, LaPrimeraVezGrabaCadaCampoEnSuColumna) {
    EXPECT_FALSE(LeerEmpresa(base));
    frmEmpresa ventana(entorno);
    const Mando mando(ventana);
    mando.Revisar("frmEmpresa-vacia");
    const QStringList columnas = {"Nombre",    "Nif",      "Reic", "Direccion", "Poblacion",
                                  "Provincia", "Telefono", "Fax",  "Email"};
    for (const QString& columna : columnas)
        mando.Escribir("txt" + columna, "l'" + columna);
    mando.Escribir("txtCodigoPostal", "E-28001");
    // The first answer is a chosen file, the second an empty one, as when the dialog is cancelled.
    // The second must leave the first path in place.
    for (const QVariant& archivo : {QVariant("/docs/reic.pdf"), QVariant()}) {
        guion.Responder(archivo);
        mando.Pulsar("cmdCertificado");
    }
    mando.Escribir("txtApellidosTecnico_3", "Sanz");
    mando.Escribir("txtDniTecnico_3", "12.345.678-z");
    mando.Escribir("txtCarnetTecnico_3", "C-9");
    mando.Elegir("cboCategoriaTecnico_3", "Especialista");
    // Place 3 has data but no name yet, so accepting is refused and the window stays open for the
    // next step.
    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Texto, "El campo «Nombre del técnico 3» no puede quedar en blanco.");
    mando.Escribir("txtNombreTecnico_3", "Eva\n");

    EXPECT_FALSE(mando.Abierta());
    const Fila fila = base.Primera("SELECT * FROM Empresa WHERE IdEmpresa = 1").value();
    for (const QString& columna : columnas)
        EXPECT_EQ(fila.Texto(columna), "l'" + columna);
    EXPECT_EQ(fila.Texto("CodigoPostal"), "28001");
    EXPECT_EQ(fila.Texto("Certificado"), "/docs/reic.pdf");
    const Filas grabados = base.Consultar("SELECT * FROM Tecnicos");
    // Only the place that was filled becomes a row. It keeps its number 3, and the category is
    // stored by its letter.
    ASSERT_EQ(grabados.size(), 1);
    EXPECT_EQ(grabados[0].Todos(), Valores({3, "Eva", "Sanz", "12345678Z", "C-9", "E"}));
}

TEST_F(DatosDeEmpresa, QuitarUnTecnicoNoRenumeraALosDemas) {
    GrabarEmpresa(base, empresa, tecnicos);
    frmEmpresa ventana(entorno);
    const Mando mando(ventana);
    mando.Revisar("frmEmpresa");
    // The category is left as it was: clearing these four texts is enough to remove the
    // technician.
    for (const QString dato : {"Nombre", "Apellidos", "Dni", "Carnet"})
        mando.Escribir("txt" + dato + "Tecnico_1", "");
    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(LeerEmpresa(base), empresa);
    EXPECT_EQ(LeerTecnicos(base), Tecnicos({{4, tecnicos.at(4)}}));
}

TEST_F(DatosDeEmpresa, CadaIdentidadErroneaPreguntaAntesDeGrabar) {
    GrabarEmpresa(base, empresa, tecnicos);
    frmEmpresa ventana(entorno);
    const Mando mando(ventana);
    mando.Escribir("txtNif", "B58818502");
    mando.Escribir("txtDniTecnico_4", "12345678A");
    // Four answers for two attempts. In the first, yes to the company and no to the technician
    // must save nothing; in the second, both are yes.
    for (const bool respuesta : {true, false, true, true})
        guion.Responder(respuesta);

    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Preguntas().at(0).Texto, "El CIF o NIE de la empresa no es correcto, quiere continuar?");
    EXPECT_EQ(guion.Preguntas().at(1).Texto, "El DNI/NIF del técnico 4 no es correcto, quiere continuar?");
    EXPECT_EQ(mando.Foco(), "txtDniTecnico_4");
    EXPECT_EQ(LeerEmpresa(base), empresa);

    mando.Pulsar("cmdAceptar");
    EXPECT_EQ(LeerEmpresa(base)->Nif, "B58818502");
}

TEST_F(DatosDeEmpresa, UnFalloNoGrabaAMedias) {
    GrabarEmpresa(base, empresa, tecnicos);
    // The trigger fires on UPDATE, so the technicians must already be stored. Its abort must also
    // undo the new company name.
    base.Ejecutar("CREATE TRIGGER Fallo BEFORE UPDATE ON Tecnicos BEGIN SELECT RAISE(ABORT, 'no'); END");
    frmEmpresa ventana(entorno);
    const Mando mando(ventana);
    mando.Escribir("txtNombre", "Otra\n");
    EXPECT_EQ(guion.TomarError(), "Empresa Instaladora");
    EXPECT_TRUE(mando.Abierta());
    EXPECT_EQ(LeerEmpresa(base), empresa);

    base.Ejecutar("DROP TABLE Tecnicos");
    frmEmpresa sinLeer(entorno);
    guion.TomarError();
    // With the technicians unreadable, accepting stays disabled, so blanks cannot replace stored
    // data.
    EXPECT_FALSE(Mando(sinLeer).Habilitado("cmdAceptar"));
}

} // namespace
} // namespace ostrane
