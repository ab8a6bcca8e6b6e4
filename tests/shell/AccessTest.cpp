/*
 * Starts the whole program on sample databases in Access format and checks how each is taken in.
 * The projects database is converted in place, with the original kept under another name, and then
 * updated. The lines database is left untouched and read through a copy in Temp, which is renewed
 * when the original changes. Other tests feed the reader cut, blanked, noisy or hand-built pages.
 */
#include "platform/sql/Access.h"
#include "model/Almacen.h"
#include "platform/os/Ini.h"
#include "services/Configuracion.h"
#include "shell/Programa.h"
#include "support/Carpetas.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"
#include "support/Prueba.h"

#include <QDir>

#include <gmock/gmock.h>

#include <random>

namespace ostrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Pagina = 4096;

QByteArray Muestra(const QString& nombre) {
    return LeerArchivo(EnFuentes("tests/fixtures/access/" + nombre));
}

/// Numbers as the file holds them.
template <typename... Numeros>
QByteArray Bytes(Numeros... numeros) {
    // Each number takes the width of its own type, 4 bytes for an int and 2 for a qint16, in the
    // machine's byte order. A literal of another type would therefore give a different pattern.
    return (QByteArray(reinterpret_cast<const char*>(&numeros), sizeof numeros) + ...);
}

/// A program folder whose two databases are the Access-format samples.
class BasesAccess : public PruebaConCarpeta {
protected:
    BasesAccess() {
        EscribirArchivo(rutaBase, muestraBase);
        EscribirArchivo(rutaDaz, muestraDaz);
    }

    Mando Arrancar() {
        // emplace destroys the running program before it builds the next, so a second call is a
        // restart on the same folder.
        programa.emplace(guion, carpeta);
        EXPECT_TRUE(programa->Arrancar());
        return programa->Principal();
    }

    BaseDatos Abrir(const QString& nombre) const {
        BaseDatos base;
        base.Abrir(Ruta(nombre));
        return base;
    }

    QStringList BasesDeProyectos() const { return QDir(carpeta).entryList({"quelix*mdb*"}); }

    const QByteArray muestraBase = Muestra("quelix.mdb"), muestraDaz = Muestra("Daz.mdb");
    const QString rutaBase = Ruta("quelix.mdb"), rutaDaz = Ruta("TarvelC/Daz.mdb");
    std::optional<Programa> programa;
};

TEST_F(BasesAccess, LaDeProyectosSeConvierteUnaVezYSeActualiza) {
    // The name for the kept original is already taken, so it goes to -2. The second start meets
    // the converted file and must not add another copy.
    EscribirArchivo(Ruta("quelix-access.mdb"), "otra");
    Arrancar();
    Arrancar();
    EXPECT_THAT(BasesDeProyectos(), ElementsAre("quelix-access-2.mdb", "quelix-access.mdb", "quelix.mdb"));
    EXPECT_TRUE(LeerArchivo(Ruta("quelix-access-2.mdb")) == muestraBase);

    BaseDatos base = Abrir("quelix.mdb");
    const Fila fila =
        *base.Primera("SELECT * FROM CabeceraProyecto JOIN CabeceraProyecto2 USING (IdProyecto)");
    // An empty text stays "" while NumeroVisado, which the update adds, is NULL; a true value
    // keeps the -1 of Access.
    const Registro esperados = {
        {"NombreCliente", "Comunidad Peña del Ejemplo"},
        {"ObservacionesCertificado", "Línea de enlace existente; presupuesto de 1.250,50 €."},
        {"FechaProyecto", "14/03/2017"},
        {"EsquemaMemoria", -1},
        {"CroquisTraçat", 0},
        {"CaidaParcialIga", 0.3508},
        {"ReicEmpresa", ""},
        {"ProyectoInterior", 0},
        {"NumeroVisado", {}},
    };
    for (const auto& [columna, valor] : esperados)
        EXPECT_EQ(fila[columna], valor) << qUtf8Printable(columna);
    // COUNT of a column skips NULLs, so the smaller count shows that some powers came through as
    // NULL, not as 0.
    EXPECT_EQ(base.Escalar("SELECT COUNT(PotenciaPia) < COUNT(*) FROM DetalleProyecto"), 1);

    EXPECT_FALSE(fila.Tiene("ProyectoDAZ2"));
    EXPECT_THAT(base.Primera("SELECT * FROM AsignacionesDAZ")->Todos(), ElementsAre(3, 13));
    EXPECT_THAT(base.Consultar("SELECT * FROM Receptores WHERE IdReceptor <= 3").Textos("Descripcion"),
                ElementsAre("ALUMBRADO", "SUBCUADRO", "LAVAVAJILLAS"));
    for (const QString tabla : {"Vias", "Destinos", "LineasInteriores", "ConsultaBMemoria"})
        EXPECT_TRUE(base.HayFilas("SELECT * FROM " + tabla)) << qUtf8Printable(tabla);
    EXPECT_EQ(SiguienteNumeroLibre(base), 4);
}

TEST_F(BasesAccess, SuProyectoSeCargaYSeGrabaSinCambiarSusValores) {
    Arrancar();
    BaseDatos base = Abrir("quelix.mdb");
    // Taken after the start, when conversion and update have already added their columns, so the
    // comparison sees just what loading and saving change.
    const auto antes = FilasDelProyecto(base, 3);
    ModeloProyecto modelo;
    EstadoEdicion estado;
    ASSERT_TRUE(CargarProyecto(guion, base, 3, modelo, estado));
    EXPECT_EQ(modelo.Cabecera.ProyectoDaz, 12);
    EXPECT_EQ(modelo.SubcuadrosPia[0].DiferencialesSub[0].CircuitosSub[2].ReceptorSub, "BAÑO");
    EXPECT_EQ(estado.DiferencialesPrevistos, 2);
    ASSERT_TRUE(GrabarProyecto(guion, base, 3, modelo, estado));

    // Only the columns that the old file did not have are filled.
    const auto despues = FilasDelProyecto(base, 3);
    QSet<QString> cambiadas;
    for (size_t t = 0; t < antes.size(); ++t) {
        ASSERT_EQ(despues[t].size(), antes[t].size());
        for (int f = 0; f < antes[t].size(); ++f)
            for (const QString& columna : antes[t].Cabecera().Nombres())
                if (despues[t][f][columna] != antes[t][f][columna])
                    cambiadas << columna;
    }
    EXPECT_THAT(cambiadas, testing::UnorderedElementsAre("ComunidadAutonoma", "NumeroVisado", "DifClasse",
                                                         "DifClasseSubIga", "DifClasseSubPia"));
}

TEST_F(BasesAccess, SuProyectoSeImprimeConSuFechaYLaPotenciaDeSusDosLineas) {
    // The sibling's own folder, which holds no template of ours.
    const QString ajena = temporal.filePath("daz.mdb");
    EscribirArchivo(ajena, muestraDaz);
    ASSERT_TRUE(EscribirIni(Ruta("quelix.ini"), SeccionBaseDatos, "RutaDazBD", ajena));
    Arrancar().Ordenar("imprimir");

    const Mando ventana = Mando::De("frmImprimir");
    ventana.Elegir("ListView1", "Comunidad Peña del Ejemplo");
    // The answers are queued before the click, since the questions come up while it runs.
    guion.Responder(false);
    guion.Responder(carpeta);
    ventana.Pulsar("cmdPDF");
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada correctamente en: " + carpeta);

    const PdfLeido pdf(Ruta("3_MemoriaTecnica.pdf"));
    pdf.Revisar("access");
    EXPECT_THAT(pdf.Texto(), HasSubstr("Logroño, 14/03/2017"));
    EXPECT_THAT(pdf.Texto(), HasSubstr("311,76"));
}

TEST_F(BasesAccess, LaDeLineasNoSeEscribeYSuCopiaSigueAlOriginal) {
    // Opens the copy anew for each query, so that a renewed file is seen.
    const auto enLaCopia = [&](const QString& sql) { return Abrir("Temp/Daz-copia.db").Escalar(sql); };
    Arrancar();
    EXPECT_EQ(enLaCopia("SELECT PotenciaTotal FROM DadesDAZ_C WHERE IdDaz = 13"), 141.67);
    EXPECT_EQ(enLaCopia("SELECT COUNT(*) FROM Vivenda WHERE MTipusV = 'Monofásica'"), 8);
    // This leaves a mark in the copy, which would be lost if the restart made a new one.
    enLaCopia("UPDATE imprimir SET imprimirDAZ = 12");

    const Mando principal = Arrancar();
    EXPECT_EQ(enLaCopia("SELECT imprimirDAZ FROM imprimir"), 12); // the same copy
    EXPECT_TRUE(LeerArchivo(rutaDaz) == muestraDaz);

    // The sibling writes while this program runs.
    const double antes = 141.67, despues = 99.5;
    // Both doubles take 8 bytes, so the file keeps its size and layout and the change cannot be
    // told from its length.
    EscribirArchivo(rutaDaz, QByteArray(muestraDaz).replace(Bytes(antes), Bytes(despues)));
    principal.Ordenar("version");
    EXPECT_EQ(enLaCopia("SELECT PotenciaTotal FROM DadesDAZ"), despues);

    EscribirArchivo(rutaDaz, muestraDaz.first(10 * Pagina));
    principal.Ordenar("version");
    principal.Ordenar("version");
    EXPECT_EQ(guion.TomarError(), "Ostrane");
}

TEST_F(BasesAccess, UnaConversionQueFallaLoDiceYNoCambiaNada) {
    // Cut off, and of the other kind.
    for (const QByteArray& contenido : {muestraBase.first(muestraBase.size() - 3 * Pagina), muestraDaz}) {
        EscribirArchivo(rutaBase, contenido);
        Arrancar();
        EXPECT_EQ(guion.TomarError(), "Ostrane");
        // Neither a kept original nor a partial conversion may remain.
        EXPECT_THAT(BasesDeProyectos(), ElementsAre("quelix.mdb"));
        EXPECT_TRUE(LeerArchivo(rutaBase) == contenido);
    }
}

TEST_F(BasesAccess, UnaClaveRepetidaNoPierdeFilas) {
    // The neighbouring fields belong to the pattern, so that it matches the row and not any stray
    // 13.
    const auto linea = [](qint16 idDaz) { return Bytes(idDaz, qint16{400}, 141.67); };
    EscribirArchivo(rutaDaz, QByteArray(muestraDaz).replace(linea(13), linea(12)));
    Arrancar();
    EXPECT_THAT(Abrir("Temp/Daz-copia.db").Consultar("SELECT * FROM DadesDAZ").Textos("IdDaz"),
                ElementsAre("12", "12"));
}

TEST_F(BasesAccess, UnTextoDeVariasPaginasLlegaEntero) {
    // The sample's observations are pointed at a chain of new pages, each with one row: the next, and text.
    constexpr int Paginas = 12, Tramo = 3000;
    // Six characters of two bytes make 12, so 3000 repeats fill 12 pages of 3000 bytes, 36000 in
    // all.
    const QString texto = QString("Año € ").repeated(Paginas * Tramo / 12);
    const QByteArray utf16(reinterpret_cast<const char*>(texto.utf16()), Paginas * Tramo);
    QByteArray archivo = muestraBase;
    // A pointer is the page number shifted by 8 bits, with row 0 in the low byte. It counts from
    // the file's current end: 0 means the next page to be appended, 1 the one after it.
    const auto siguiente = [&](int mas) { return static_cast<int>(archivo.size() / Pagina + mas) << 8; };
    // The low part of the old length, 0x6a or 106, is the sample's 53 characters at two bytes
    // each. The new pair takes the same 8 bytes, so nothing behind it moves.
    archivo.replace(Bytes(0x4000'006a, 27 << 8), Bytes(Paginas * Tramo, siguiente(0)));
    for (int p = 0; p < Paginas; ++p) {
        // The page being built is not in the file yet, so the one that follows it is siguiente(1).
        // The last row holds 0, which ends the chain.
        const QByteArray fila = Bytes(p + 1 < Paginas ? siguiente(1) : 0) + utf16.mid(p * Tramo, Tramo);
        // The row fills the end of its page: 4 bytes of pointer and 3000 of text start at 4096 -
        // 3004 = 1092. The 16-byte header states that offset and is padded up to it.
        const auto inicio = static_cast<qint16>(Pagina - fila.size());
        archivo += (Bytes(0x0101) + "LVAL" + Bytes(0, qint16{1}, inicio)).leftJustified(inicio, '\0') + fila;
    }
    EscribirArchivo(rutaBase, archivo);
    Arrancar();
    EXPECT_TRUE(Abrir("quelix.mdb").Escalar("SELECT ObservacionesCertificado FROM CabeceraProyecto") ==
                texto);
}

TEST_F(BasesAccess, UnArchivoDanadoSeLeeEnteroODaUnError) {
    // Gives the rows only when the read succeeds; those gathered before an error are dropped.
    const auto leer = [&](const QByteArray& contenido) {
        EscribirArchivo(rutaDaz, contenido);
        QList<Valores> filas;
        const bool leido = Intentar([&] {
            LeerAccess(
                rutaDaz, [](const TablaAccess&) {}, [&](const Valores& fila) { filas << fila; });
        });
        return leido ? std::optional(filas) : std::nullopt;
    };
    const QList<Valores> intactas = leer(muestraDaz).value();

    for (int inicio = 0; inicio < muestraDaz.size(); inicio += 3 * Pagina) {
        EXPECT_FALSE(leer(muestraDaz.first(inicio + 100)));
        // Cut between pages, the read may fail or still give all the rows. value_or turns a
        // failure into a match, so only rows lost without an error fail the test.
        EXPECT_TRUE(leer(muestraDaz.first(inicio)).value_or(intactas) == intactas) << "cut at " << inicio;
        const QByteArray enBlanco = QByteArray(muestraDaz).replace(inicio, Pagina, QByteArray(Pagina, '\0'));
        EXPECT_TRUE(leer(enBlanco).value_or(intactas) == intactas) << "blank page at " << inicio;
    }

    // The format has no checksums, so noise may pass for data; what counts is coming back.
    std::mt19937 azar(1);
    int rechazados = 0;
    for (int intento = 0; intento < 20; ++intento) {
        QByteArray ruido = muestraDaz;
        // Twelve random bytes land within the first 128 of their pages, and the fixed seed repeats
        // them from run to run.
        for (int i = 0; i < 12; ++i)
            ruido[azar() % (ruido.size() / Pagina) * Pagina + azar() % 128] = static_cast<char>(azar());
        rechazados += !leer(ruido);
    }
    EXPECT_GT(rechazados, 0);
}

} // namespace
} // namespace ostrane
