/*
 * Brings databases of an old layout up to date through ActualizarBaseDatos and checks the tables,
 * columns and rows it leaves. The fixture builds an SQLite file without the newer columns, and
 * most tests alter it before calling Actualizar. Two tests call it twice on the same data: once
 * finished, the update must write nothing more, and what failed the first time must be picked up
 * again.
 */
#include "services/ActualizacionBD.h"

#include "support/Prueba.h"

namespace ostrane {
namespace {

/// A database as the first versions wrote it, cut down to the columns that matter.
class BaseAntigua : public PruebaConCarpeta {
protected:
    BaseAntigua() {
        base.Crear(Ruta("antigua.mdb"));
        for (const QString tabla : {"CabeceraProyecto", "Clientes", "Empresa", "DetalleProyecto", "Subcuadro",
                                    "SubcuadroIga", "tempEsquema", "tempEsquemaSub", "tempEsquemaSubIga"})
            base.Ejecutar("CREATE TABLE " + tabla + " (Id)");
        // Each project is one case of main and second line: 1 has zeros, 2 only a main line, 3
        // only a second, 4 two different ones and 5 the same one twice. Iga 8 holds old data that
        // the update has to overwrite.
        base.EjecutarGuion(R"(
            CREATE TABLE CabeceraProyecto2 (IdProyecto, ProyectoDaz, ProyectoDAZ2);
            INSERT INTO CabeceraProyecto2 VALUES (1, 0, 0), (2, 3, NULL), (3, NULL, 7), (4, 5, 9), (5, 8, 8);
            CREATE TABLE Receptores (IdReceptor, Descripcion, Indicador);
            CREATE TABLE Igas (IdIga, Descripcion, Tension, Tipo, Seccion, Indicador);
            INSERT INTO Igas VALUES (4, 25, 230, 'M', '2x6+6TT', 1), (8, 25, 230, 'T', 'vieja', 1);)");
    }

    void Actualizar() { ActualizarBaseDatos(base, Ruta("TipoVia.txt")); }
    // Joins one value per row with spaces, so a NULL leaves an empty item and two spaces in a row.
    QString Listar(const QString& expresion, const QString& origen) {
        return base.Consultar("SELECT " + expresion + " AS Texto FROM " + origen).Textos("Texto").join(' ');
    }

    BaseDatos base;
};

TEST_F(BaseAntigua, SaleAlDiaYUnaSegundaPasadaNoEscribe) {
    Actualizar();
    for (const QString campo :
         {"CabeceraProyecto2.NumeroVisado", "Clientes.Via", "Empresa.Email", "Empresa.Certificado",
          "DetalleProyecto.DifClasse", "Subcuadro.DifClasseSubPia", "SubcuadroIga.DifClasseSubIga",
          "tempEsquema.DifClasse", "tempEsquemaSub.DifClasseSubPia", "tempEsquemaSubIga.DifClasseSubIga",
          "CabeceraProyecto.ComunidadAutonoma"})
        EXPECT_TRUE(ExisteCampo(base, campo.section('.', 0, 0), campo.section('.', 1))) << qPrintable(campo);
    EXPECT_FALSE(ExisteCampo(base, "CabeceraProyecto2", "ProyectoDAZ2"));
    EXPECT_EQ(Listar("ProyectoInterior || Basica", "CabeceraProyecto2"), "00 00 00 00 00");
    // Project 5 named its main line as its second too: that is no assignment.
    EXPECT_EQ(Listar("IdProyecto || '>' || IdDaz", "AsignacionesDAZ"), "3>7.0 4>9.0");
    EXPECT_EQ(Listar("IdIga || Tipo || Descripcion", "Igas"),
              "4M25 5T25 6T40 7T50 8T63 9T32 10T35 11T45 12T0 13M0");
    EXPECT_EQ(Listar("IdReceptor || Descripcion", "Receptores WHERE IdReceptor IN (1, 2, 5)"),
              "1LAVAVAJILLAS 2RVE Tipo 1 Pexaro 5RVE Tipo 2 Lumvik");
    EXPECT_EQ(Listar("Nombre", "Vias WHERE Nombre LIKE 'Pla%' ORDER BY Nombre"), "Plaza Plaça");

    const QByteArray antes = LeerArchivo(Ruta("antigua.mdb"));
    Actualizar();
    EXPECT_TRUE(LeerArchivo(Ruta("antigua.mdb")) == antes);
}

TEST_F(BaseAntigua, LaLineaSecundariaEsperaAQueSuCopiaSalgaBien) {
    // The trigger refuses just the 9 of project 4. RAISE(FAIL) does not undo rows that the same
    // insert had already added, so the retry below must end in "7 9" without a second 7.
    base.EjecutarGuion(
        "CREATE TABLE AsignacionesDAZ (IdProyecto, IdDaz); CREATE TRIGGER Sabotaje BEFORE INSERT "
        "ON AsignacionesDAZ WHEN NEW.IdDaz = 9 BEGIN SELECT RAISE(FAIL, 'no'); END");
    Actualizar();
    EXPECT_EQ(Listar("ProyectoDAZ2", "CabeceraProyecto2"), "0  7 9 8");
    EXPECT_TRUE(ExisteCampo(base, "CabeceraProyecto2", "Basica"));

    base.Ejecutar("DROP TRIGGER Sabotaje");
    Actualizar();
    EXPECT_EQ(Listar("IdDaz", "AsignacionesDAZ"), "7 9");
    EXPECT_FALSE(ExisteCampo(base, "CabeceraProyecto2", "ProyectoDAZ2"));
}

TEST_F(BaseAntigua, SinLineaPrincipalCopiaCadaSecundaria) {
    // With no main line to compare with, the 8 of project 5 counts as an assignment too.
    base.Ejecutar("ALTER TABLE CabeceraProyecto2 DROP COLUMN ProyectoDaz");
    Actualizar();
    EXPECT_EQ(Listar("IdProyecto || '>' || IdDaz", "AsignacionesDAZ"), "3>7.0 4>9.0 5>8.0");
    EXPECT_FALSE(ExisteCampo(base, "CabeceraProyecto2", "ProyectoDAZ2"));
}

TEST_F(BaseAntigua, LasViasSalenDeSuArchivoLineaALinea) {
    // Without a file three built-in types are used. With one, bytes are read as Windows-1252 (\xED
    // is í), quotes and a third field are dropped, the first of two equal ids wins and a missing
    // name becomes NULL. The literal is split after \x92 because the e of "en" would be read as
    // one more hex digit.
    const std::pair<QByteArray, QString> casos[] = {
        {"", "gta.=Glorieta p.=Paseo pl.=Plaza"},
        {"\"a\";\"Cam\xED\";sobra\r\n\r\na;Repetida\r\nb\r\nc;Ronda d\x92"
         "en Mig \x96 Sud\r\n"
         "pl.;Plazuela\r\nx')--;paseo\r\n",
         "a=Camí b=nada c=Ronda d’en Mig – Sud gta.=Glorieta pl.=Plazuela x')--=paseo"},
    };
    for (const auto& [archivo, vias] : casos) {
        base.Ejecutar("DROP TABLE IF EXISTS Vias");
        archivo.isEmpty() ? BorrarArchivo(Ruta("TipoVia.txt"))
                          : EscribirArchivo(Ruta("TipoVia.txt"), archivo);
        Actualizar();
        EXPECT_EQ(Listar("Id || '=' || IFNULL(Nombre, 'nada')", "Vias ORDER BY Id"), vias);
    }
}

TEST_F(BaseAntigua, UnaBaseQueNoEsDeProyectosNoSeToca) {
    // CabeceraProyecto2 still has a second line to move, yet without this table the file must stay
    // as it was.
    base.Ejecutar("DROP TABLE CabeceraProyecto");
    const QByteArray antes = LeerArchivo(Ruta("antigua.mdb"));
    Actualizar();
    EXPECT_TRUE(LeerArchivo(Ruta("antigua.mdb")) == antes);
}

} // namespace
} // namespace ostrane
