/*
 * Composes reports from templates written in JavaScript and reads the resulting PDF back to check
 * its words, their places and its pages. Modulo writes a whole template module and Plantilla wraps
 * a function body into one; both return the order that Leer or the engine composes. They write to
 * one fixed path, so each template has to be composed before the next is written. Templates that
 * are broken, endless, or draw where they may not are expected to end in an Error.
 */
#include "platform/report/MotorInformes.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"
#include "platform/sql/BaseDatos.h"
#include "support/Carpetas.h"
#include "support/Guion.h"
#include "support/OtraCopia.h"
#include "support/PdfLeido.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ostrane {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

// One engine serves the whole of a test, so any harm that a template did to it would show in the
// next one composed.
class MotorInformesTest : public testing::Test {
protected:
    /// The order for a template of that source, in a folder that has no kit of its own.
    Encargo Modulo(const QString& fuente) {
        // The name is awkward on purpose: a space, a letter outside ASCII, and a '#', which in a
        // URL starts the fragment and would cut the path short if it were not escaped.
        EscribirArchivo(temporal.filePath("año #1.rpt"), fuente.toUtf8());
        return {.Plantilla = temporal.filePath("año #1.rpt"), .Kit = EnFuentes("rpt/kit/indice.mjs")};
    }

    Encargo Plantilla(const QString& cuerpo) {
        // The body follows on the same line as the import, with `informe` and `lienzo` in scope,
        // and the closing brace is added here.
        return Modulo("import { Hoja, cifra, euros, fecha, numero, sistema, tabla } from 'kit';"
                      "export default function (informe) { const lienzo = informe.lienzo;" +
                      cuerpo + '}');
    }

    PdfLeido Leer(const Encargo& encargo) {
        // The same output file is written over each time.
        EscribirArchivo(temporal.filePath("salida.pdf"), motor.Componer(encargo).ComoPdf());
        return PdfLeido(temporal.filePath("salida.pdf"));
    }

    QTemporaryDir temporal;
    MotorInformes motor;
};

TEST_F(MotorInformesTest, GivesATemplateItsParametersTablesAndPaper) {
    BaseDatos base;
    base.Crear(temporal.filePath("datos.mdb"));
    base.EjecutarGuion("CREATE TABLE A (Nombre, Kw); CREATE TABLE B (Nombre);"
                       "INSERT INTO A VALUES ('Muñoz', 0.35), ('Oficina', NULL); INSERT INTO B VALUES ('Ω')");
    Encargo encargo = Plantilla(R"(
        for (const fila of informe.filas(1)) {
            [fila.NOMBRE, fila["b.nombre"], fila.kw].forEach((valor, i) => lienzo.texto(valor, 20 + 30 * i, 20, 25, 9));
            lienzo.nuevaPagina();
        }
        lienzo.texto(`${informe.parametros.Suma} ${informe.fila(2).Nombre === null} ` + ("Otra" in informe.fila(1)),
                     20, 20, lienzo.ancho - 40, 9);)");
    encargo.Orientacion = QPageLayout::Landscape;
    encargo.Parametros = {{"Suma", 12}};
    // The first query joins each row of A with the only row of B, so two columns share the name
    // Nombre: the bare name finds the first and "b.nombre" the second, whatever the case. The
    // second query gives no rows, yet asking its row for Nombre must give null rather than fail.
    encargo.Tablas = {base.Consultar("SELECT * FROM A, B"), base.Consultar("SELECT * FROM B WHERE 0")};

    const PdfLeido pdf = Leer(encargo);
    // Two rows fill two pages and the last line falls on a third. The NULL in Kw leaves no text,
    // and 0.35 is written with a decimal comma.
    EXPECT_EQ(pdf.Texto(), "Muñoz Ω 0,35\nOficina Ω\n12 true false\n");
    EXPECT_TRUE(pdf.Apaisada(3));
    // The second word is drawn at 20 + 30 * 1 = 50.
    EXPECT_NEAR(pdf.Palabras(1)[1].Caja.left(), 50, 0.1);
}

TEST_F(MotorInformesTest, ATextWrapsThenShrinksThenEndsInAnEllipsisInsideItsBox) {
    const PdfLeido pdf = Leer(Plantilla(R"(
        for (const contenido of ["línea ".repeat(8), "línea ".repeat(20), "línea ".repeat(200), "W".repeat(500)]) {
            lienzo.texto(contenido, 20, 20, 40, 10);
            lienzo.nuevaPagina();
        })"));
    // Works out a page's type size from the height of its first word, taking page 1 as the 9
    // points asked for: a word 5/9 as tall gives 5.
    const auto puntos = [&](int pagina) {
        return 9 * pdf.Palabras(pagina)[0].Caja.height() / pdf.Palabras(1)[0].Caja.height();
    };
    // Eight words fit by wrapping alone, so none is lost and this page can serve as the measure
    // for the others.
    EXPECT_EQ(pdf.Palabras(1).size(), 8u);
    EXPECT_EQ(pdf.Palabras(2).size(), 20u);
    // Twenty words need smaller type, but not the smallest.
    EXPECT_THAT(puntos(2), testing::AllOf(testing::Gt(5.1), testing::Lt(8.9)));
    // Two hundred words do not fit even at 5 points, the smallest size; the type stops there and
    // the text is cut with an ellipsis.
    EXPECT_NEAR(puntos(3), 5, 0.05);
    for (const int pagina : {3, 4})
        EXPECT_THAT(pdf.Texto(pagina), EndsWith("…"));
    // The box runs from 20 to 60 across and from 20 to 30 down; the rectangle allows 0.2 more on
    // each side. Page 4 is one word of 500 letters, with no space to wrap at.
    for (int pagina = 1; pagina <= 4; ++pagina)
        for (const auto& palabra : pdf.Palabras(pagina))
            EXPECT_TRUE(QRectF(19.8, 19.8, 40.4, 10.4).contains(palabra.Caja)) << "page " << pagina;
}

TEST_F(MotorInformesTest, ABrokenTemplateFailsAndDoesNotHarmTheNext) {
    const QString sana = "export default informe => informe.lienzo.texto('sana', 20, 20, 50, 9);";
    // The cases fail at different moments: while parsing, while importing, while the module's top
    // level runs, and inside the exported function. The last two reach for the network and the
    // desktop, which a template must not have.
    for (const char* rota : {
             "this is no module",
             "export const sinDefecto = 1;",
             "import { a } from './ninguno.mjs'; export default () => {};",
             "throw 1; export default () => {};",
             "export default () => { throw null; };",
             "export default informe => informe.fila(1).Ninguna;",
             "export default informe => informe.lienzo.rectangulo(0, NaN, 1, 1);",
             "export default informe => { for (;;) informe.lienzo.nuevaPagina(); };",
             "export default function f() { return 1 + f(); }",
             "export default () => new XMLHttpRequest();",
             "export default () => Qt.openUrlExternally('a');",
         }) {
        EXPECT_THROW(motor.Componer(Modulo(rota)), Error) << rota;
        // The sound template goes to the same path as the broken one and through the same engine,
        // so a module remembered by its path would give the old failure again.
        EXPECT_EQ(Leer(Modulo(sana)).Texto(1), "sana") << rota;
    }
    const Encargo borrada = Modulo(sana);
    // This path has been composed many times by now; the engine must still notice that the file is
    // gone.
    BorrarArchivo(borrada.Plantilla);
    EXPECT_THROW(motor.Componer(borrada), Error);
}

TEST_F(MotorInformesTest, WhatFallsOffThePageOrIntoTheStampsCornerFailsTheTemplateSayingWhereItWas) {
    // The extent named in the second case goes from 19,9 to 211,1, a tenth beyond the points
    // given, so a line is not judged by its end points alone. The third case draws on its second
    // page and expects that page to be named.
    for (const auto& [dibujo, mensaje] : std::initializer_list<std::pair<const char*, const char*>>{
             {"lienzo.texto('Suma total', 200, 290, 80, 9);",
              "El texto «Suma total» queda fuera de la página"},
             {"lienzo.linea([20, 20, 211, 20]);",
              "Un trazo queda fuera de la página (página 1, x de 19,9 a 211,1"},
             {"lienzo.nuevaPagina(); lienzo.rectangulo(100, 270, 50, 10);",
              "Un trazo entra en la esquina del sello (página 2"},
             {"lienzo.texto('Firma', 20, lienzo.alto - lienzo.altoSello + 2, 40, 5);",
              "El texto «Firma» entra en la esquina del sello"},
             {"lienzo.texto('Arriba', -5, 10, 30, 30, { girado: true });", "El texto «Arriba» queda fuera"},
         })
        EXPECT_THAT([&] { motor.Componer(Plantilla(dibujo)); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("año #1.rpt"), HasSubstr(mensaje))))
            << dibujo;

    // Up to the edges of the corner, and around it, is allowed; so is an invisible or a blank drawing.
    const PdfLeido pdf = Leer(Plantilla(R"(
        const { ancho, alto, anchoSello, altoSello } = lienzo;
        lienzo.linea([anchoSello, alto - altoSello, anchoSello, alto], { grosor: 0.1 });
        lienzo.linea([0, alto - altoSello, anchoSello, alto - altoSello], { grosor: 0.1 });
        lienzo.texto('Página 1 de 1', ancho - 40, alto - 15, 40, 4, { alinear: 'derecha' });
        lienzo.rectangulo(0, alto - 10, 20, 5, { grosor: 0 });
        lienzo.texto('', 0, alto - 10, 20, 5);)"));
    // The corner is at the bottom left, so a page number at the bottom right is allowed. The empty
    // text drawn inside the corner adds nothing.
    EXPECT_EQ(pdf.Texto(1), "Página 1 de 1");
}

TEST_F(MotorInformesTest, AFailureNamesTheFileAndLineOnceAndItsCauseInSpanish) {
    // Whatever the interpreter's own words, and wherever it fails: in the template, or in the kit that it
    // calls.
    for (const auto& [fuente, causa] : std::initializer_list<std::pair<const char*, const char*>>{
             {"export default informe => {\n    nada();\n};",
              " en la línea 2: no existe nada llamado «nada»"},
             {"export default informe => {\n    informe.nada();\n};",
              " en la línea 2: «nada» no es una función"},
             {"export default informe => {\n    informe.lienzo.texto('a' 'b');\n};",
              " en la línea 2: la sintaxis no es válida"},
             {"export default informe => {\n    const t = informe.parametros.Titular;\n    t.trim();\n};",
              " en la línea 3: «trim» se ha pedido a un valor que no existe"},
             {"export default informe => {\n\n    informe.fila(1).Nada;\n};",
              " en la línea 3: la tabla 1 no tiene la columna Nada"},
             {"export default informe => {\n    informe.lienzo.linea([0, 0, 300, 0]);\n};",
              " en la línea 2: Un trazo queda fuera de la página"},
             {"import { Hoja } from 'kit';\nexport default informe => {\n    new Hoja(informe, null);\n};",
              " en la línea 3: un valor no es del tipo que la plantilla esperaba"},
             // The interpreter tells no place for what is not an Error.
             {"export default informe => {\n    throw 'Falta el titular';\n};", ": Falta el titular"},
         }) {
        // Stays empty if nothing is thrown, and the check of how the message starts then fails.
        std::string mensaje;
        try {
            motor.Componer(Modulo(fuente));
        } catch (const Error& fallo) {
            mensaje = fallo.what();
        }
        const std::string plantilla = temporal.filePath("año #1.rpt").toStdString();
        EXPECT_THAT(mensaje, testing::StartsWith("La plantilla " + plantilla + " tiene un error" + causa))
            << fuente;
        EXPECT_EQ(QString::fromStdString(mensaje).count("año #1.rpt"), 1) << mensaje;
        // These are scraps of the interpreter's English wording; finding one means that its
        // message got through untranslated.
        EXPECT_FALSE(QString::fromStdString(mensaje).contains(
            QRegularExpression("Error|defined|not a|of null|[Tt]oken|[Ss]yntax|[Uu]nexpected")))
            << mensaje;
    }
}

/// The interpreter opens a template's modules itself: one that is a FIFO, beside the template, in a folder
/// under it or in the kit, is named before anything is imported, as is a template that is one, and never
/// waited on.
TEST_F(MotorInformesTest, AModuleThatIsNoRegularFileIsNamedAndNotWaitedOn) {
    // The kit is copied because one round replaces one of its modules with a FIFO, which must not
    // happen in the source folder.
    const QString kit = temporal.filePath("kit");
    CrearCarpeta(kit);
    for (const QString& modulo : ListarArchivos(EnFuentes("rpt/kit"), "*.mjs"))
        EscribirArchivo(kit + '/' + QFileInfo(modulo).fileName(), LeerArchivo(modulo));
    CrearCarpeta(temporal.filePath("comun"));
    const QString plantilla = temporal.filePath("año #1.rpt");
    // Writes the whole set again for each round, since the round before may have removed one of
    // its files. The template imports comun/parte.mjs, which in turn imports propio.mjs, so the
    // latter is found only by following imports from module to module.
    const auto poner = [&] {
        EscribirArchivo(temporal.filePath("comun/parte.mjs"), "export { texto } from '../propio.mjs';");
        EscribirArchivo(temporal.filePath("propio.mjs"), "export const texto = 'Hecho';");
        EscribirArchivo(plantilla,
                        "import { Hoja } from 'kit';\nimport { texto } from './comun/parte.mjs';\n"
                        "export default informe => { informe.lienzo.texto(texto, 20, 20, 40, 9); };");
    };
    // Run in another process so that an interpreter stuck on a FIFO fails this test instead of
    // hanging it.
    const std::optional<QString> dichos = EnOtraCopia([&] {
        QStringList dichos;
        // The empty name is the round in which nothing is replaced: it shows that the set
        // composes, so the later refusals come from the FIFO.
        for (const QString tuberia : {"", "comun/parte.mjs", "propio.mjs", "kit/tabla.mjs", "año #1.rpt"}) {
            poner();
            const QString ruta = temporal.filePath(tuberia);
            if (!tuberia.isEmpty()) {
                // The regular file has to go first, as mkfifo fails on a path that exists.
                BorrarArchivo(ruta);
                ::mkfifo(QFile::encodeName(ruta).constData(), 0666);
            }
            // A new engine for each round, so that no module loaded earlier can stand in for the
            // one replaced.
            MotorInformes nuevo;
            try {
                const Informe informe = nuevo.Componer({.Plantilla = plantilla, .Kit = kit + "/indice.mjs"});
                dichos << QString("%1 página").arg(informe.Paginas.size());
            } catch (const Error& fallo) {
                // The temporary folder changes from run to run, so it is taken out before the
                // comparison.
                dichos << fallo.Descripcion().remove(temporal.path() + '/');
            }
            // Removed before the files are written again, because opening a FIFO for writing can
            // wait for a reader.
            if (!tuberia.isEmpty())
                BorrarArchivo(ruta);
        }
        return dichos.join('\n');
    });
    ASSERT_TRUE(dichos) << "the interpreter waited on a module";
    const QString noNormal = " no es un archivo normal: es una tubería (FIFO). No se ha abierto ni tocado";
    EXPECT_EQ(*dichos, QStringList({"1 página", "El archivo comun/parte.mjs" + noNormal,
                                    "El archivo propio.mjs" + noNormal, "El archivo kit/tabla.mjs" + noNormal,
                                    "El archivo año #1.rpt" + noNormal})
                           .join('\n'));
}

TEST_F(MotorInformesTest, StopsATemplateThatDoesNotEnd) {
    // A short limit of its own keeps the test quick.
    MotorInformes impaciente(300ms);
    // The first never finishes loading. The second catches whatever is thrown inside its inner
    // loop and starts over, so stopping it with an ordinary exception would not be enough.
    for (const char* eterna : {"for (;;) {} export default () => {};",
                               "export default () => { for (;;) try { for (;;) {} } catch (e) {} };"})
        EXPECT_THAT([&] { impaciente.Componer(Modulo(eterna)); },
                    testing::ThrowsMessage<Error>(HasSubstr("no termina")));
}

TEST_F(MotorInformesTest, TheKitWritesFiguresAsAReaderExpects) {
    // As a binary number 1.005 lies slightly below its decimal value, so plain rounding to two
    // places would give 1,00. Values with nothing to show (null, zero, NaN, a blank) must come out
    // as empty text, without their unit.
    for (const auto& [expresion, esperado] : std::initializer_list<std::pair<QString, std::string>>{
             {"numero(0.1 + 0.25000001)", "0,35"},
             {"numero(1.005)", "1,01"},
             {"cifra('7,5', 'A')", "7,5 A"},
             {"cifra(0.0031, '%')", "0,0031 %"},
             {"cifra('30/300', 'mA')", "30/300 mA"},
             {"cifra(null, 'A') + cifra('0', 'A') + cifra(NaN, 'A') + cifra(' ', 'A') + euros(null)", ""},
             {"euros(1234567.5)", "1.234.567,50 €"},
             {"fecha('2026-03-14 00:00:00')", "14/03/2026"},
             {"sistema(232)", "230 III"},
         })
        EXPECT_EQ(Leer(Plantilla("lienzo.texto(" + expresion + ", 20, 20, 100, 9);")).Texto(1), esperado);
}

TEST_F(MotorInformesTest, ATableGoesOnWithItsHeadingAndThePageNumberCountsOn) {
    // Sixty rows under one group are too many for a single page, so the table has to break inside
    // the group.
    Encargo encargo = Plantilla(R"(
        const filas = Array.from({ length: 60 }, (_, i) => [`fila${i}`, i]);
        tabla(new Hoja(informe, { titulo: "Lista" }), [{ titulo: "Nombre" }, { titulo: "Valor" }],
              [{ titulo: "Grupo" }].concat(filas));)");
    // The first page is numbered 7 and the second therefore 8, while the total of 9 is taken from
    // the parameter and not from the two pages made here.
    encargo.Parametros = {{"Pagina", 7}, {"TotalPaginas", 9}};
    const PdfLeido pdf = Leer(encargo);
    pdf.Revisar("tabla");
    ASSERT_EQ(pdf.Paginas(), 2);
    // The new page repeats the column titles and then the group's title, marked as continued,
    // before the next row.
    EXPECT_THAT(pdf.Texto(2), HasSubstr("Página 8 de 9 Nombre Valor Grupo (continuación) fila"));
    // Looks for every row with its own value, so none may be lost where the page breaks.
    for (int i = 0; i < 60; ++i)
        EXPECT_THAT(pdf.Texto(), HasSubstr(QString("fila%1 %1").arg(i).toStdString()));
}

} // namespace
} // namespace ostrane
