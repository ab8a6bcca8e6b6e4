/*
 * Drives the print, sign and preview windows as a user would, over the example data, and reads
 * back the PDFs, notices and folders that they leave. A test mostly queues its answers in `guion`,
 * presses a button through a Mando, takes the resulting notice and then opens the files with
 * PdfLeido. The fixture shares one destination folder, one editing state and one print job among
 * its helpers, so what a test reads from `trabajo` is what its latest run left there. Answers have
 * to be queued before the press that uses them, in the order in which the window asks.
 */
#include "ServidorCups.h"
#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "documents/frmImprimir.h"
#include "documents/frmVisualizar.h"
#include "model/Almacen.h"
#include "platform/pdf/DocumentoPdf.h"
#include "platform/pdf/PaginaSuelta.h"
#include "support/CarpetaPequena.h"
#include "support/CarpetaSinCaja.h"
#include "support/Certificados.h"
#include "support/Edificio.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The box of a run that failed: the common words, then a paragraph that begins with each of `fallos`.
MATCHER_P(FracasoCon, fallos, "") {
    // Paragraphs are told apart by blank lines, so two failures make three paragraphs: the common
    // words and one for each. A failure whose own text holds a blank line would be counted as two
    // and cannot be matched here; tests with such text look into the notice themselves.
    const Guion::Aviso& aviso = arg;
    const QStringList parrafos = aviso.Texto.split("\n\n");
    bool dice = aviso.Icono == Icono::Critico && aviso.Titulo == "Error" &&
                parrafos.size() == QStringList(fallos).size() + 1 && parrafos[0] == ErroresEnElProceso;
    // The count was compared above, and `dice` stops the loop, so `i + 1` stays inside the list.
    // Only the beginning of each paragraph is compared, which lets a test leave out the end of a
    // cause that it does not fix.
    for (qsizetype i = 0; dice && i < QStringList(fallos).size(); ++i)
        dice = parrafos[i + 1].startsWith(QStringList(fallos)[i]);
    return dice;
}

/// The example data: a flat (1), a shop with sub-panels (2) and a building with its supply line (3).
class Juego : public Prueba {
protected:
    // `destino` already has its value here, because members with an initialiser are set before the
    // body runs, and the base that gives `Ruta` is built before them. The folder has to exist
    // before a test exports to it or puts its own files there.
    Juego() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    /// The print window, with these projects chosen.
    Mando Abrir(const QList<int>& proyectos) {
        // A second call destroys the previous window before it builds the new one, so a Mando from
        // an earlier call must not be used after it.
        const Mando mando(imprimir.emplace(entorno, edicion, trabajo));
        auto& lista = mando.Control<QAbstractItemView>("ListView1");
        // Column 0 holds the project number. `Select` adds each row to those already chosen, which
        // is how several projects end up selected together; a number that is not in the list is
        // passed over in silence, and an empty list of numbers selects nothing.
        for (int fila = 0; fila < lista.model()->rowCount(); ++fila)
            if (const QModelIndex celda = lista.model()->index(fila, 0);
                proyectos.contains(celda.data().toInt()))
                lista.selectionModel()->select(celda,
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return mando;
    }

    void Exportar(const Mando& ventana, bool instrucciones = false) {
        // The window asks first whether to add the instructions and then for the folder, so the
        // two answers are queued in that order.
        guion.Responder(instrucciones);
        guion.Responder(destino);
        ventana.Pulsar("cmdPDF");
    }

    /// Signs with the first certificate; `antes` runs once it has been chosen.
    void Firmar(
        const Mando& ventana, const std::function<void()>& antes = [] {}) {
        guion.Responder(false);
        guion.Responder(destino);
        // The last argument drives the certificate window that this button opens. It first presses
        // `cmdFirmar` with nothing chosen: the notice must be the refusal, and the window must
        // stay open for the choice that follows.
        ventana.Pulsar("cmdFirma", "frmSelecCertificado", [&](Mando selector) {
            selector.Pulsar("cmdFirmar");
            EXPECT_EQ(guion.Tomar().Texto, "No se ha seleccionado ningún certificado");
            selector.Elegir("ListView1", "CN=Lucía Modelo");
            selector.Revisar("frmSelecCertificado");
            // Between the choice and the signature, so that a test can take the certificate away
            // at the moment when the program already counts on it.
            antes();
            selector.Pulsar("cmdFirmar");
        });
    }

    // Gives bare file names in one string, so that one comparison checks names, number and order:
    // `/x/1_MemoriaTecnica.pdf` becomes `1_MemoriaTecnica`. No files give an empty string.
    static QString Nombres(const QStringList& rutas) {
        QStringList nombres;
        for (const QString& ruta : rutas)
            nombres << QFileInfo(ruta).fileName().remove(".pdf");
        return nombres.join(' ');
    }
    QString EnDestino() const { return Nombres(ListarArchivos(destino, "*")); }

    /// Every page says its true number and the true total.
    void ComprobarNumeracion(int proyecto, int total) {
        const QString ruta = RutaDelJuego(destino, proyecto);
        // qpdf checks the structure of the file by itself, before the text of its pages is looked
        // at.
        Ejecutar("qpdf", {"--check", ruta});
        const PdfLeido pdf(ruta);
        // A failed ASSERT leaves only this method, not the test that called it; it keeps the loop
        // from reporting each page of a file whose length is already wrong.
        ASSERT_EQ(pdf.Paginas(), total);
        for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina) {
            const QString pie = QString("Página %1 de %2").arg(pagina).arg(total);
            EXPECT_THAT(pdf.Texto(pagina), HasSubstr(pie.toStdString())) << pagina;
        }
    }

    // It is a folder in spite of its ending. The names taken from it are cut from the last part of
    // the path, so the ending does not mix with theirs.
    const QString destino = Ruta("obras.pdf");
    Edicion edicion;
    // The runs write here and the tests read it afterwards: the list of pieces, the total of pages
    // and the pages of each kind of document.
    TrabajoImpresion trabajo;
    // Declared after `edicion` and `trabajo`, which the window is given, so that it is destroyed
    // before them.
    std::optional<frmImprimir> imprimir;
};

TEST_F(Juego, CadaProyectoDaUnPdfEnOrdenYBienNumerado) {
    // A page of A4 size in points with one word on it, by which the certificate can be recognised
    // once it is inside the set.
    const QByteArray certificado =
        PintarPaginaSuelta({595, 842}, [](QPainter& p) { p.drawText(99, 99, "Acreditación"); });
    EscribirArchivo(Ruta("empresa.pdf"), certificado);
    base.Ejecutar("UPDATE Empresa SET Certificado = ?", {Ruta("empresa.pdf")});

    const Mando ventana = Abrir({1, 2, 3});
    ventana.Escribir("txtMante", "3"); // a PDF holds one
    ventana.Revisar("frmImprimir");
    Exportar(ventana, true);
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada correctamente en: " + destino);
    EXPECT_FALSE(ventana.Abierta() || edicion.Estado.ImprimiendoProyecto);
    EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 2_MemoriaTecnica 3_MemoriaTecnica");
    // The list holds the pieces of the last project printed, here 3, each named by project, place
    // and document. The maintenance contract was asked for three times and appears once. There are
    // 29 pieces, and the set of project 3 has 29 pages below, one for each.
    EXPECT_EQ(Nombres(trabajo.ListaPdf),
              "3_1_Solicitud1 3_2_Solicitud2 3_3_Solicitud3 3_4_DeclaracionResponsable 3_5_Certificado1 "
              "3_6_CertificadoEmpresa 3_7_Elec2 3_8_Quelix1 3_9_Quelix21_1 3_10_Quelix31_1 3_11_Quelix31_2 "
              "3_12_Quelix31_3 3_13_Quelix31_4 3_14_Quelix31_5 3_15_Quelix4_1 3_16_Quelix4_2 3_17_Quelix5_1 "
              "3_18_Quelix6 3_19_Mantenimiento 3_20_Mantenimiento2 3_21_CertificadoDAZ1 3_22_Esquema11 "
              "3_23_Esquema21 3_24_Memoria1 3_25_Emplazamiento1 3_26_Instrucciones1 3_27_Instrucciones2 "
              "3_28_Instrucciones3 3_29_Instrucciones4");
    // The attached certificate and the site plan are counted and numbered like every other page.
    ComprobarNumeracion(1, 19);
    ComprobarNumeracion(2, 23);
    ComprobarNumeracion(3, 29);
    // The sixth piece of the list is the company's certificate, so its word has to be on page 6.
    EXPECT_THAT(PdfLeido(RutaDelJuego(destino, 3)).Texto(6), HasSubstr("Acreditación"));
    PdfLeido(RutaDelJuego(destino, 3)).Revisar("juego-anexos");
    // The page number goes on the copy inside the set; the file that the company keeps must stay
    // byte for byte as it was.
    EXPECT_EQ(LeerArchivo(Ruta("empresa.pdf")), certificado);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList());
}

TEST_F(Juego, CadaCuadroNombraLaPaginaDeLosQueAlimentaYDeLaQueLoAlimenta) {
    const Mando ventana = Abrir({2});
    Exportar(ventana);
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    const PdfLeido pdf(RutaDelJuego(destino, 2));
    // The references have to agree in both directions: page 6 sends the reader to 7 and 8, and
    // each of those sends back to 6. The numbers depend on the documents that come before the
    // diagram, so adding or removing one of them shifts all three.
    EXPECT_THAT(pdf.Texto(6),
                testing::AllOf(HasSubstr("Página 6 de"), HasSubstr("Subcuadro del IGA n.º 1 página 7"),
                               HasSubstr("Subcuadro del DIF 3 · página 8")));
    EXPECT_THAT(pdf.Texto(7), testing::AllOf(HasSubstr("Subcuadro del IGA n.º 1"), HasSubstr("Página 7 de"),
                                             HasSubstr("Desde el cuadro general · IGA · página 6")));
    EXPECT_THAT(pdf.Texto(8), testing::AllOf(HasSubstr("Subcuadro del DIF 3"), HasSubstr("Página 8 de"),
                                             HasSubstr("Desde el cuadro general · DIF 3 · página 6")));
}

TEST_F(Juego, ElProyectoMayorSaleEntero) {
    GuardarProyecto(base, 27, ProyectoMayor());
    const Mando ventana = Abrir({27});
    ventana.Escribir("txtMante", "1");
    Exportar(ventana, true);
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    ComprobarNumeracion(27, 168);
    // Allows 40,000 bytes a page on average, 6,720,000 for the whole set, so that a large project
    // does not give a file out of proportion to its pages.
    EXPECT_LT(QFileInfo(RutaDelJuego(destino, 27)).size(), 168 * 40'000);
}

TEST_F(Juego, UnEsquemaDeNombresLargosTomaLasPaginasQueNecesitaYLasDemasLoSiguen) {
    // Names of 104 characters that differ only at their end, on three full differentials of the flat (1) and
    // of the shop (2), and on every line of the shop's sub-panels of the IGA and of DIF 3.
    int numero = 0;
    // Two digits with a leading zero keep all the names at the same length, and the length is
    // checked because it is what forces the diagram to wrap. As they differ only in those digits,
    // a name cut at its end could not be told from another and would not be found. The counter
    // runs on across both projects.
    const auto nombre = [&] {
        const QString largo =
            "ALUMBRADO Y TOMAS DE CORRIENTE DEL DORMITORIO PRINCIPAL, DEL VESTIDOR Y DEL BAÑO "
            "EN SUITE, ZONA A N.º " +
            QString::number(++numero).rightJustified(2, '0');
        EXPECT_EQ(largo.size(), 104);
        return largo;
    };
    for (const qint16 proyecto : {1, 2}) {
        SCOPED_TRACE(proyecto);
        ModeloProyecto modelo;
        EstadoEdicion estado;
        ASSERT_TRUE(CargarProyecto(guion, base, proyecto, modelo, estado));
        // A copy, not a reference: the loop below renames the circuit it comes from, and the empty
        // places have to be filled with the circuit as it was loaded.
        const CircuitoPia muestra = modelo.Diferenciales[0].Circuitos[0];
        QStringList nombres;
        int largos = 0;
        for (int d = 0; d < 3; ++d)
            for (CircuitoPia& circuito : modelo.Diferenciales[d].Circuitos) {
                if (!circuito.Presente())
                    circuito = muestra;
                // `++largos` is never zero, so it only counts, and at most 11 circuits of a
                // project's main panel get a long name. A line whose receptor is
                // `ReceptorSubcuadro` keeps it, because that word is what ties the line to its
                // sub-panel, and it is not counted.
                if (circuito.ReceptorPia != ReceptorSubcuadro && largos < 11 && ++largos)
                    nombres << (circuito.ReceptorPia = nombre());
            }
        // Index 2 is DIF 3, as the positions start at 0. A project without these sub-panels, such
        // as the flat, skips the block.
        for (DatosSubcuadro* subcuadro : {&modelo.SubcuadrosIga[0], &modelo.SubcuadrosPia[2]})
            if (subcuadro->Existe())
                for (DiferencialSub& diferencial : subcuadro->DiferencialesSub)
                    for (CircuitoSub& circuito : diferencial.CircuitosSub) {
                        // The circuit copied may already have its long name, but the line below
                        // replaces it at once, so no two circuits share one. There is no limit of
                        // 11 here.
                        if (!circuito.Presente())
                            circuito = subcuadro->DiferencialesSub[0].CircuitosSub[0];
                        nombres << (circuito.ReceptorSub = nombre());
                    }
        GuardarProyecto(base, proyecto, modelo);

        Exportar(Abrir({proyecto}));
        ASSERT_EQ(guion.Tomar().Icono, Icono::Informacion);
        // How many pages the long names need is not fixed by the test, so the total comes from the
        // run and the footers are checked against it.
        ComprobarNumeracion(proyecto, trabajo.NumTotalPaginas);
        const PdfLeido pdf(RutaDelJuego(destino, proyecto));
        pdf.Revisar(QString("juego-nombres-largos-%1").arg(proyecto));
        // Other documents may print the same names, so only the pages that begin as a diagram are
        // gathered. Each name must then appear exactly once: none lost, cut or repeated on a
        // continuation sheet.
        QString texto; // of the diagrams
        for (int n = 1; n <= pdf.Paginas(); ++n)
            if (const QString suyo = QString::fromStdString(pdf.Texto(n));
                suyo.startsWith("Esquema unifilar"))
                texto += suyo;
        for (const QString& largo : nombres)
            EXPECT_EQ(texto.count(largo), 1) << largo.toStdString();
        EXPECT_FALSE(texto.contains("…"));
        EXPECT_GE(trabajo.PaginasDocumentos.PaginasEsquema, 2);

        // Each page that a diagram names is the one that draws what it names.
        const auto pagina = [&](const QString& buscado) {
            // Gives the first page that contains the text, counting from 1, or 0 if there is none.
            for (int n = 1; n <= pdf.Paginas(); ++n)
                if (QString::fromStdString(pdf.Texto(n)).contains(buscado))
                    return n;
            return 0;
        };
        const auto nombrada = [&](const QString& antes) {
            // Reads the number that follows a reference, with or without a dot between them: both
            // "Subcuadro del IGA n.º 1 página 7" and "Subcuadro del DIF 3 · página 8" are
            // understood. Without a match the captured text is empty and the result is 0.
            const QRegularExpression numero(QRegularExpression::escape(antes) + " ?·? página (\\d+)");
            return numero.match(texto).captured(1).toInt();
        };
        if (proyecto == 2) {
            const int iga = pagina("Subcuadro del IGA n.º 1 · hoja 1 de");
            const int dif = pagina("Subcuadro del DIF 3 · hoja 1 de");
            // Both helpers answer 0 when they find nothing, and two zeros would be equal; this
            // makes sure that the page compared below exists.
            EXPECT_GT(iga, 0);
            EXPECT_EQ(nombrada("Subcuadro del IGA n.º 1"), iga);
            EXPECT_EQ(nombrada("Subcuadro del DIF 3"), dif);
            // The sub-panel of DIF 3 has to send back to the sheet that draws its line, which may
            // not be the first one now that the main panel takes several. That sheet is found by
            // the reference that it carries to the sub-panel.
            EXPECT_EQ(nombrada("Desde el cuadro general · DIF 3"), pagina("Subcuadro del DIF 3 · página"));
            // The IGA sub-panel, in contrast, sends back to the first sheet of the main panel.
            EXPECT_EQ(nombrada("Desde el cuadro general · IGA"),
                      pagina("Cuadro general de mando y protección · hoja 1 de"));
            EXPECT_THAT(pdf.Texto(dif + 1), HasSubstr("Continuación de la hoja 1"));
        }
    }
}

TEST_F(Juego, UnaSegundaLineaSeNumeraComoLaPrimera) {
    GuardarProyecto(base, 27, ProyectoMayor());
    base.EjecutarGuion("UPDATE CabeceraProyecto SET UsoDestino = 'VIVIENDAS';"
                       "UPDATE CabeceraProyecto2 SET ProyectoDaz = 1");
    Edificio(daz, 2).AnadirVariados(60); // four pages of diagram
    // The set is printed by a direct call, without a window, so the test sets the editing state
    // itself.
    edicion.Estado.ImprimiendoProyecto = true;
    Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo, {27, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, true},
                                 destino);
    EXPECT_TRUE(Nombres(trabajo.ListaPdf)
                    .contains(QRegularExpression("Esquema32 27_\\d+_Esquema42 27_\\d+_Memoria2 ")));
    EXPECT_EQ(daz.Escalar("SELECT imprimirDAZ FROM imprimir"), 2);
}

TEST_F(Juego, SoloSeEscribeElArchivoDelProgramaYNoDondeApuntaUnEnlace) {
    // Names that resemble the program's own: other case, a project that is not exported, a
    // numbered piece, a backup and a signed copy. Each file holds its own name, so that
    // overwriting or exchanging one shows when it is read.
    const QStringList ajenos = {"1_memoriatecnica.pdf", "2_MemoriaTecnica.pdf",
                                "1_1_presupuesto.pdf",  "1_MemoriaTecnica.pdf.bak",
                                "1_fotos.jpg",          "3_MemoriaTecnica-Firmado.pdf"};
    for (const QString& nombre : ajenos)
        EscribirArchivo(destino + '/' + nombre, nombre.toUtf8());
    EscribirArchivo(Ruta("entregado.pdf"), "el que se entregó");
    // Writing through this link would change the file already delivered. The export has to put a
    // new file in place of the link, hence the two checks below: the target is intact and the path
    // is no longer a link.
    ASSERT_TRUE(QFile::link(Ruta("entregado.pdf"), destino + "/3_MemoriaTecnica.pdf"));

    Exportar(Abrir({1, 3}));
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    for (const QString& nombre : ajenos)
        EXPECT_EQ(LeerArchivo(destino + '/' + nombre), nombre.toUtf8());
    EXPECT_EQ(LeerArchivo(Ruta("entregado.pdf")), "el que se entregó");
    for (const int proyecto : {1, 3}) {
        const QFileInfo juego(destino + QString("/%1_MemoriaTecnica.pdf").arg(proyecto));
        EXPECT_FALSE(juego.isSymLink());
        EXPECT_GT(PdfLeido(juego.filePath()).Paginas(), 1);
    }
    // The six files of the user and the two sets, eight in all: nothing temporary may remain among
    // them.
    EXPECT_EQ(ListarArchivos(destino, "*").size(), ajenos.size() + 2);
}

TEST_F(Juego, CadaFalloDiceElProyectoElDocumentoYLaCausa) {
    const QString certificado = Ruta("empresa.pdf");
    // What breaks, the document that it stops, the cause, and whether the flat (1) fails too.
    const std::tuple<std::function<void()>, QString, QString, bool> casos[] = {
        {[&] { EscribirArchivo(Ruta("Emplazamientos/Amperio.png"), "no es una imagen"); },
         "Plano de emplazamiento de la línea de enlace 1", "No se puede leer el plano de emplazamiento",
         false},
        {[&] { BorrarArchivo(Ruta("rpt/rptCertificadoDAZ1.rpt")); },
         "Certificado de la instalación de enlace",
         "No se encuentra la plantilla " + Ruta("rpt/rptCertificadoDAZ1.rpt"), false},
        {[&] {
             EscribirArchivo(Ruta("rpt/rptMantenimiento2.rpt"),
                             "export default i => i.lienzo.nuevaPagina();");
         },
         "Contrato de mantenimiento, segunda hoja",
         "La plantilla rptMantenimiento2.rpt ha salido con 2 páginas en lugar de 1", true},
        {[&] { EscribirArchivo(Ruta("rpt/rptQuelix5.rpt"), "export default i => {\n  i.nada();\n};"); },
         "Memoria técnica de diseño, parte 5",
         "La plantilla " + Ruta("rpt/rptQuelix5.rpt") +
             " tiene un error en la línea 2: «nada» no es una función",
         true},
        {[&] {
             EscribirArchivo(certificado, "%PDF-1.4 roto");
             base.Ejecutar("UPDATE Empresa SET Certificado = ?", {certificado});
         },
         "Certificado de la empresa instaladora",
         "El archivo " + certificado + " no es un PDF que se pueda leer", true},
        {[&] { base.Ejecutar("UPDATE CabeceraProyecto2 SET ProyectoDaz = 65537 WHERE IdProyecto = 3"); }, "",
         "El número 65537 es demasiado grande", false},
    };
    // Read before the first case spoils anything, since these contents are what puts the templates
    // and the plan back after each one.
    QHash<QString, QByteArray> originales;
    for (const char* archivo : {"Emplazamientos/Amperio.png", "rpt/rptCertificadoDAZ1.rpt",
                                "rpt/rptMantenimiento2.rpt", "rpt/rptQuelix5.rpt"})
        originales[Ruta(archivo)] = LeerArchivo(Ruta(archivo));
    const Valor linea = base.Escalar("SELECT ProyectoDaz FROM CabeceraProyecto2 WHERE IdProyecto = 3");

    EscribirArchivo(destino + "/3_MemoriaTecnica.pdf", "el anterior");
    EscribirArchivo(destino + "/1_MemoriaTecnica.pdf", "el anterior");
    for (const auto& [sabotaje, documento, causa, tambienElPiso] : casos) {
        // Read in every round, because a case in which the flat does not fail replaces its file,
        // and the next one has to compare with that new content.
        const QByteArray piso = LeerArchivo(destino + "/1_MemoriaTecnica.pdf");
        sabotaje();
        const Mando ventana = Abrir({1, 3});
        // The contract has to be among the documents, because one of the cases breaks its second
        // sheet.
        ventana.Escribir("txtMante", "1");
        Exportar(ventana);
        // The last case fails before there is a document to name, so the comma goes too and the
        // paragraph starts "Proyecto nº 3:".
        const QString lugar = (documento.isEmpty() ? QString() : ", " + documento) + ":\n" + causa;
        QStringList fallos = {"Proyecto nº 3" + lugar};
        // Failures are told in the order of the projects, so that of the flat goes first.
        if (tambienElPiso)
            fallos.prepend("Proyecto nº 1" + lugar);
        EXPECT_THAT(guion.Tomar(), FracasoCon(fallos));
        EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 3_MemoriaTecnica") << causa.toStdString();
        EXPECT_EQ(LeerArchivo(destino + "/3_MemoriaTecnica.pdf"), "el anterior");
        // The flat's file must be unchanged exactly when the flat fails. When it does not fail,
        // the file has to differ from the one before; from the second case on, that counts on two
        // exports of the same project not being equal byte for byte.
        EXPECT_EQ(LeerArchivo(destino + "/1_MemoriaTecnica.pdf") == piso, tambienElPiso);
        EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList());

        // Each round undoes its damage, files and tables alike, so that the next case fails for
        // its own cause and no other.
        for (const auto& [archivo, contenido] : originales.asKeyValueRange())
            EscribirArchivo(archivo, contenido);
        base.Ejecutar("UPDATE Empresa SET Certificado = NULL");
        base.Ejecutar("UPDATE CabeceraProyecto2 SET ProyectoDaz = ? WHERE IdProyecto = 3", {linea});
    }
}

TEST_F(Juego, UnFracasoDejaEnSuSitioElJuegoFirmadoQueSeEntrego) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Lucía", "/CN=Lucía Modelo");
    Firmar(Abrir({1}));
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    // The signed bytes are kept, because a set signed again would have the same name and look the
    // same by its pages.
    const QByteArray entregado = LeerArchivo(RutaDelJuego(destino, 1));

    EscribirArchivo(Ruta("rpt/rptMantenimiento.rpt"), "export default informe => {\n    informe.nada();\n};");
    const Mando ventana = Abrir({1});
    ventana.Escribir("txtMante", "1");
    Firmar(ventana);
    EXPECT_THAT(guion.Tomar(),
                FracasoCon(QStringList{"Proyecto nº 1, Contrato de mantenimiento:\nLa plantilla " +
                                       Ruta("rpt/rptMantenimiento.rpt") +
                                       " tiene un error en la línea 2: «nada» no es una función"}));
    // The second run fails halfway through the documents, so the delivered file may be replaced
    // only once the new one is complete and signed.
    EXPECT_EQ(LeerArchivo(RutaDelJuego(destino, 1)), entregado);
    EXPECT_EQ(EnDestino(), "1_MemoriaTecnica");
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList());
}

TEST_F(Juego, UnaCarpetaProtegidaOLlenaEsUnFracasoQueLaNombra) {
    EscribirArchivo(destino + "/1_MemoriaTecnica.pdf", "el anterior");
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::ExeOwner);
    Exportar(Abrir({1}));
    EXPECT_THAT(guion.Tomar(), FracasoCon(QStringList{"Proyecto nº 1, Documento completo:\n"
                                                      "No se puede escribir en la carpeta " +
                                                      destino}));
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(LeerArchivo(destino + "/1_MemoriaTecnica.pdf"), "el anterior");

    const QString llena = Ruta("llena");
    const CarpetaPequena pequena(llena, 512);
    // Mounting depends on the machine. The part on the protected folder has already run, and a
    // failure there still counts.
    if (!pequena.Valida())
        GTEST_SKIP() << "no file system may be mounted here";
    EscribirArchivo(llena + "/1_MemoriaTecnica.pdf", "el anterior");
    // After the earlier file is written, since there would be no room for it later.
    pequena.Llenar(16);
    // The answers are queued by hand because `Exportar` always gives `destino`.
    guion.Responder(false);
    guion.Responder(llena);
    Abrir({1}).Pulsar("cmdPDF");
    EXPECT_THAT(guion.Tomar(),
                FracasoCon(QStringList{"Proyecto nº 1, Documento completo:\n" + SinEspacio + llena}));
    // Hidden files are listed too, so that a half-written file with a dot in front would show.
    // `.relleno` is what fills the folder.
    EXPECT_EQ(QDir(llena).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".relleno", "1_MemoriaTecnica.pdf"}));
    EXPECT_EQ(LeerArchivo(llena + "/1_MemoriaTecnica.pdf"), "el anterior");
}

TEST_F(Juego, EnUnaMemoriaQueNoDistingueMayusculasElArchivoDelUsuarioNoSeSustituye) {
    const QString memoria = Ruta("memoria");
    const CarpetaSinCaja montada(memoria);
    if (!montada.Valida())
        GTEST_SKIP() << "no folder that ignores letter case may be mounted here";
    // In this folder the name is the same file as `1_MemoriaTecnica.pdf`, so writing the set of
    // project 1 would destroy the user's. That project must fail and name the file as the user
    // wrote it, while project 2 is still written.
    EscribirArchivo(memoria + "/1_memoriatecnica.pdf", "del usuario");
    guion.Responder(false);
    guion.Responder(memoria);
    Abrir({1, 2}).Pulsar("cmdPDF");
    EXPECT_THAT(guion.Tomar(), FracasoCon(QStringList{"Proyecto nº 1, Documento completo:\nEn la carpeta " +
                                                      memoria + " ya está el archivo 1_memoriatecnica.pdf"}));
    EXPECT_EQ(LeerArchivo(memoria + "/1_memoriatecnica.pdf"), "del usuario");
    EXPECT_EQ(QDir(memoria).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"1_memoriatecnica.pdf", "2_MemoriaTecnica.pdf"}));
    EXPECT_GT(PdfLeido(memoria + "/2_MemoriaTecnica.pdf").Paginas(), 10);
}

TEST_F(Juego, UnProyectoGuardadoQueIncumpleLasReglasNoSeImprimeYLosDemasSi) {
    // As an earlier version, or the conversion of an old database, could leave it, and nobody opened since:
    // differentials of 400 V and a line of four conductors on a single phase, and a line to a sub-panel that
    // is not there.
    base.EjecutarGuion(
        "UPDATE CabeceraProyecto SET TensionPrincipal = '230' WHERE IdProyecto = 1;"
        "UPDATE DetalleProyecto SET TensionDif = 400 WHERE IdProyecto = 1;"
        "UPDATE DetalleProyecto SET SeccionPia = '4x6+6TT' WHERE IdProyecto = 1 AND IdDiferencial = 0 "
        "AND IdPia = 3;"
        "UPDATE DetalleProyecto SET ReceptorPia = 'SUBCUADRO' WHERE rowid = (SELECT MIN(rowid) FROM "
        "DetalleProyecto WHERE IdProyecto = 1 AND IFNULL(ValorPia, '') <> '')");
    const Mando ventana = Abrir({1, 2, 3});
    Exportar(ventana);
    // Kept whole, because `Tomar` gives it once and it is needed for its icon, its text and its
    // picture.
    const Guion::Aviso aviso = guion.Tomar();
    EXPECT_EQ(aviso.Icono, Icono::Critico);
    const std::string texto = aviso.Texto.toStdString();
    // Two rules are broken, so the wording is plural and both are told in one notice.
    // Differentials are stored from 0 and shown from 1, so `IdDiferencial = 0` reads "Diferencial
    // 1", while `IdPia = 3` reads "Línea 3". Projects 2 and 3 must not be mentioned.
    EXPECT_THAT(texto,
                AllOf(HasSubstr("Proyecto nº 1:\nNo se ha impreso, porque no cumple estas reglas que "
                                "se comprueban al finalizarlo:\n\nUna línea del diferencial 1 lleva al "
                                "receptor «SUBCUADRO», pero no hay datos de ese subcuadro\n\n"
                                "La tensión de estas partes no corresponde al suministro monofásico de "
                                "230 V:\n- Cuadro general · Diferencial 1: 400 V\n- Cuadro general · "
                                "Diferencial 1 · Línea 3: 4x6+6TT, de 4 conductores\n- Cuadro general · "
                                "Diferencial 2: 400 V\n"),
                      HasSubstr("Ábralo con «Modificar», corríjalo y pulse «Finalizar»."),
                      Not(HasSubstr("no se guarda")), Not(HasSubstr("Proyecto nº 2")),
                      Not(HasSubstr("Proyecto nº 3"))));
    RevisarAviso(aviso, "juego-reglas-incumplidas");
    EXPECT_EQ(EnDestino(), "2_MemoriaTecnica 3_MemoriaTecnica");
    for (const int proyecto : {2, 3})
        EXPECT_THAT(PdfLeido(RutaDelJuego(destino, proyecto)).Texto(1),
                    HasSubstr(QString("Proyecto n.º %1").arg(proyecto).toStdString()));
}

TEST_F(Juego, UnProyectoQueElEditorNoLeeEnteroSeComprueba) {
    // A value missing where the editor requires one, as a converted database often has it: the editor opens
    // them only to look at, and the documents print a blank for it. Project 1 also breaks a rule; 2 none.
    base.EjecutarGuion(
        "UPDATE CabeceraProyecto SET TelefonoEmpresa = NULL WHERE IdProyecto IN (1, 2);"
        "UPDATE CabeceraProyecto SET TensionPrincipal = '230' WHERE IdProyecto = 1;"
        "UPDATE DetalleProyecto SET TensionDif = 400 WHERE IdProyecto = 1 AND IdDiferencial = 0;"
        "UPDATE DetalleProyecto SET ConTuboPia = NULL WHERE IdProyecto = 1");
    Exportar(Abrir({1, 2}));
    EXPECT_THAT(
        guion.Tomar().Texto.toStdString(),
        AllOf(HasSubstr("Proyecto nº 1:\nNo se ha impreso, porque no cumple una regla que se comprueba "
                        "al finalizarlo:\n\nLa tensión de estas partes no corresponde al suministro "
                        "monofásico de 230 V:\n- Cuadro general · Diferencial 1: 400 V\n\nElija en cada "
                        "una la que corresponda.\n\nÁbralo con «Modificar», corríjalo y pulse "
                        "«Finalizar»."),
              Not(HasSubstr("Proyecto nº 2"))));
    // Project 2 lacks the same telephone as project 1 but breaks no rule, so the missing value
    // alone does not stop it.
    EXPECT_EQ(EnDestino(), "2_MemoriaTecnica");
}

TEST_F(Juego, UnProyectoGuardadoSinSuministroNoSeImprime) {
    // No rule on the systems of its lines can hold without one, and Datos de la Instalación never accepts it.
    for (const Valor& tension : {Valor(), Valor(""), Valor("0")}) {
        // Null, empty and zero all count as a missing supply and must give the same words.
        base.Ejecutar("UPDATE CabeceraProyecto SET TensionPrincipal = ? WHERE IdProyecto = 2", {tension});
        Exportar(Abrir({2, 3}));
        EXPECT_THAT(guion.Tomar().Texto.toStdString(),
                    HasSubstr("Proyecto nº 2:\nNo se ha impreso, porque no cumple una regla que se comprueba "
                              "al finalizarlo:\n\nFaltan datos en la Tensión de Datos de la Instalación."))
            << tension.toString().toStdString();
        EXPECT_EQ(EnDestino(), "3_MemoriaTecnica");
        // Empties the folder, so that the set found in the next round can only come from that
        // round.
        for (const QString& hecho : ListarArchivos(destino, "*"))
            QFile::remove(hecho);
    }
}

TEST_F(Juego, UnSuministroQueNoEsDeLaListaNoSeImprime) {
    // "220" could be a single phase, under which its differentials and cables of 400 V would print unsaid.
    base.Ejecutar("UPDATE CabeceraProyecto SET TensionPrincipal = '220' WHERE IdProyecto = 2");
    Exportar(Abrir({2, 3}));
    EXPECT_THAT(
        guion.Tomar().Texto.toStdString(),
        HasSubstr("Proyecto nº 2:\nNo se ha impreso, porque no cumple una regla que se comprueba al "
                  "finalizarlo:\n\nLa tensión de suministro «220» no es ninguna de las que ofrece Datos "
                  "de la Instalación, y no se sabe qué sistemas da.\n\nElija allí la que corresponda.\n\n"
                  "Ábralo con «Modificar»"));
    EXPECT_EQ(EnDestino(), "3_MemoriaTecnica");
}

TEST_F(Juego, LoQueFaltaDelProyectoNoDejaEnBlancoLoQueTiene) {
    base.EjecutarGuion(
        "DELETE FROM Empresa; DELETE FROM Tecnicos; DELETE FROM Clientes; DELETE FROM DetalleProyecto;"
        "UPDATE CabeceraProyecto SET EmpresaMantenimiento = NULL, ReicMantenimiento = NULL"
        " WHERE IdProyecto = 1");
    const Mando ventana = Abrir({1});
    ventana.Escribir("txtMante", "1");
    Exportar(ventana, true);
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    const PdfLeido pdf(RutaDelJuego(destino, 1));
    // Every page that is about the project says which. The contract's second sheet and the instructions, the
    // last four, are the same for any.
    for (int pagina = 1; pagina <= pdf.Paginas() - 4; ++pagina) {
        // The contract begins on page 13, checked below, so 14 is its second sheet. Both numbers
        // move if a document is added before it.
        if (pagina == 14)
            continue;
        EXPECT_THAT(pdf.Texto(pagina), HasSubstr("Proyecto n.º 1")) << pagina;
    }
    EXPECT_THAT(pdf.Texto(13),
                AllOf(HasSubstr("María Muñoz Ejemplar"), HasSubstr("Contrato de mantenimiento")));
    pdf.Revisar("juego-sin-empresa");
}

TEST_F(Juego, UnPlanoGrandeSeEncogeYDejaLibreElSello) {
    QImage plano(3000, 9000, QImage::Format_Mono);
    // Both colours of the table are black, so the plan is black whatever its bits say, and any
    // white found on the page lies outside it.
    plano.setColorTable({qRgb(0, 0, 0), qRgb(0, 0, 0)});
    plano.fill(0);
    plano.save(Ruta("Emplazamientos/Amperio.png"));
    Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo,
                                 {.IdProyecto = 3, .IdDaz = 1, .CopiasMemoriaDaz = 1}, destino);
    const QImage pagina = DocumentoPdf(RutaDelJuego(destino, 3)).Pintar(1, 1);
    // Column 297 is the middle of a page 595 wide. Going down it, the plan must begin between 70
    // and 80 and end between 760 and 772, so it is about 690 high and, keeping its shape of 3000
    // by 9000, about 230 wide. What lies below stays white for the stamp.
    for (const auto& [y, color] :
         {std::pair{70, Qt::white}, {80, Qt::black}, {760, Qt::black}, {772, Qt::white}})
        EXPECT_EQ(pagina.pixelColor(297, y), QColor(color)) << y;
}

TEST_F(Juego, SinNadaQueHacerLaVentanaSigueAbierta) {
    Abrir({}).Pulsar("cmdFirma");
    EXPECT_EQ(guion.Tomar().Texto, "No ha seleccionado ningún proyecto...");

    const Mando ventana = Abrir({1});
    // Empties the boxes of the supply line and writes 0 in the others, so that both ways of asking
    // for no copies are tried together.
    for (const GrupoDeDocumentos& grupo : GruposDeDocumentos)
        ventana.Escribir(grupo.Caja, grupo.DeEnlace ? "" : "0");
    ventana.Pulsar("cmdImpresora");
    EXPECT_EQ(guion.Tomar().Texto, "No se ha especificado ningún valor de Copias");

    ventana.Escribir("txtMemoria", "7");
    guion.Responder(false);
    // An empty folder stands for a choice that was cancelled: nothing is generated and the window
    // stays open.
    guion.Responder("");
    ventana.Pulsar("cmdPDF");
    // The two boxes are read together: "0" is still in the first, and the 7 of the second has
    // become 1, the only number that a PDF takes.
    EXPECT_EQ(ventana.Texto("txtSoli") + ventana.Texto("txtMemoria"), "01");
    ASSERT_TRUE(ventana.Abierta());

    // With a printer ready, the only thing left to fail is that the flat has none of the chosen
    // documents; without a server the notice would be about the printing service.
    const ServidorCups cups;
    cups.AnadirImpresora();
    guion.Responder(false); // the flat has no supply line, so that nothing is printed
    ventana.Pulsar("cmdImpresora");
    EXPECT_THAT(
        guion.Tomar(),
        FracasoCon(QStringList{"Proyecto nº 1:\nNinguno de los documentos elegidos es de este proyecto"}));
}

TEST_F(Juego, LaFirmaPideLaClaveUnaVezYSustituyeCadaPdf) {
    const AlmacenDePrueba usuario(carpeta, "secreta");
    usuario.Importar("Lucía", "/CN=Lucía Modelo");
    // A company's certificate with ink to its edges, which makes way for the stamp before it is numbered.
    EscribirArchivo(Ruta("empresa.pdf"), PintarPaginaSuelta({595, 842}, [](QPainter& pintor) {
                        pintor.fillRect(0, 0, 595, 842, QColor(220, 230, 255));
                    }));
    base.Ejecutar("UPDATE Empresa SET Certificado = ?", {Ruta("empresa.pdf")});
    const Mando ventana = Abrir({1, 3});
    // A wrong password stops the run before any other question, so it is the only answer queued.
    guion.Responder("otra");
    ventana.Pulsar("cmdFirma");
    EXPECT_THAT(guion.Tomar().Texto.toStdString(), HasSubstr("contraseña"));
    EXPECT_EQ(EnDestino(), "");

    // Queued before `Firmar` adds its own answers, because the password is asked first. One answer
    // serves for both projects: a second question would take an answer meant for another.
    guion.Responder("secreta");
    Firmar(ventana);
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada y firmada correctamente en: " + destino);
    EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 3_MemoriaTecnica");
    for (const int proyecto : {1, 3}) {
        const std::string dictamen = usuario.Dictamen(RutaDelJuego(destino, proyecto)).toStdString();
        EXPECT_THAT(dictamen,
                    testing::AllOf(HasSubstr("Signature is Valid"), HasSubstr("Total document signed")));
    }
    const PdfLeido pdf(RutaDelJuego(destino, 3));
    for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina)
        EXPECT_THAT(pdf.Texto(pagina),
                    HasSubstr("Empresa: Instalaciones Ejemplo, S.L. Población: Villaejemplo"));
    // Gives the box of the word "Página" on a page. The result of the search is used without
    // comparing it with the end, so the word has to be there; page 6 is checked first.
    const auto pie = [&](int pagina) {
        const auto& palabras = pdf.Palabras(pagina);
        return std::ranges::find(palabras, "Página", &PdfLeido::Palabra::Texto)->Caja;
    };
    ASSERT_THAT(pdf.Texto(6), HasSubstr("Página 6 de"));
    // Page 6 is the attached certificate, which was shrunk to make room. Its footer must stand at
    // the same height and have the same size as that of page 5; one written before the shrinking
    // would have come out smaller.
    EXPECT_NEAR(pie(6).bottom(), pie(5).bottom(), 1);
    EXPECT_NEAR(pie(6).height(), pie(5).height(), 0.1);
}

TEST_F(Juego, UnaFirmaQueFallaEsUnFracasoYNoDejaElPdfSinFirmar) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Lucía", "/CN=Lucía Modelo");
    // The certificate disappears after it is chosen, so the failure comes at the signature itself,
    // when the set has already been generated.
    Firmar(Abrir({1}), [&] { usuario.Quitar("Lucía"); });
    EXPECT_THAT(guion.Tomar(), FracasoCon(QStringList{"Proyecto nº 1, Firma digital:\n"}));
    EXPECT_EQ(EnDestino(), "");

    // Spoils the certificate database, so that the failure comes on opening the store. No answers
    // are queued, since the run must stop before it asks for anything.
    EscribirArchivo(Ruta(".pki/nssdb/cert9.db"), QByteArray(4096, 'x'));
    Abrir({1}).Pulsar("cmdFirma");
    const Guion::Aviso aviso = guion.Tomar();
    EXPECT_THAT(aviso.Texto.toStdString(),
                testing::StartsWith("Atención, error en componentes Certificado Digital\n\n"));
    RevisarAviso(aviso, "componentes-certificado");
}

TEST_F(Juego, VisualizarOfreceLoQueElProyectoTieneYAbreElVisor) {
    SimularPrograma("rpt/pdf.exe");
    frmVisualizar visualizar(entorno, edicion, trabajo);
    const Mando ventana(visualizar);
    const QString piso = "María Muñoz Ejemplar", edificio = "EDIFICIO AMPERIO";
    const auto aceptar = [&] {
        ventana.Pulsar("cmdAceptar");
        return guion.Tomar().Texto;
    };
    EXPECT_EQ(aceptar(), "No ha seleccionado ningún proyecto...");

    ventana.Elegir("ListView1", edificio);
    ventana.Pulsar("chkElec3");
    ventana.Pulsar("chkCerti2");
    ventana.Revisar("frmVisualizar");
    ventana.Elegir("ListView1", piso);
    // The building has a supply line and the flat does not. Changing the selection must disable
    // these two boxes and also stop counting the marks made for the building, as the next notice
    // shows.
    EXPECT_FALSE(ventana.Habilitado("chkElec3") || ventana.Habilitado("chkCerti2"));
    EXPECT_EQ(aceptar(), "No ha seleccionado ninguna opción de visualización...");

    ventana.Pulsar("chkElec2");
    // With Control the building is added to the flat instead of replacing it, so two projects are
    // selected where the window takes one.
    ventana.Elegir("ListView1", edificio, Qt::ControlModifier);
    EXPECT_EQ(aceptar(), "Demasiados proyectos seleccionados...");

    ventana.Elegir("ListView1", piso);
    // The program disappears with the window already open, so the lack of it is found only on
    // trying to open the PDF. The window closes even so, and the rest of the test needs another.
    BorrarArchivo(Ruta("rpt/pdf.exe"));
    ventana.Pulsar("cmdAceptar");
    EXPECT_THAT(guion.Tomar(), FracasoCon(QStringList{"Proyecto nº 1, Visor de documentos:\n"
                                                      "No se ha encontrado el programa " +
                                                      Ruta("rpt") + "/pdf.exe"}));
    EXPECT_FALSE(ventana.Abierta());

    SimularPrograma("rpt/pdf.exe");
    frmVisualizar otra(entorno, edicion, trabajo);
    const Mando segunda(otra);
    segunda.Elegir("ListView1", piso);
    segunda.Pulsar("chkElec2");
    segunda.Pulsar("cmdAceptar");
    EXPECT_EQ(guion.Tomar().Texto, "PDF creado correctamente, pulsa aceptar para abrirlo");
    const QString pdf = Ruta("Temp/1_MemoriaTecnica.pdf");
    // The viewer gets a single argument, the path of the set. This PDF stays in `Temp`, which the
    // exports leave empty, because the viewer still has to read it.
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{pdf});
    EXPECT_THAT(PdfLeido(pdf).Texto(), HasSubstr("Página 1 de 1"));
    EXPECT_FALSE(segunda.Abierta());
}

} // namespace
} // namespace ostrane
