/*
 * Exercises the SQLite layer on the fixture's database: values and column names, Spanish ordering,
 * transactions, reused statements, snapshots and the wording of errors. SQL goes in through
 * BaseDatos or a prepared Sentencia, and rows come back as Fila, read by column name. The
 * transaction types act on that same connection through their scope: what has not been confirmed
 * when they are destroyed is undone. A second connection or an sqlite3 process provides the
 * outside view, where unconfirmed changes do not show and locks do. Fallo turns an expected
 * exception into text to be compared whole.
 */
#include "platform/sql/BaseDatos.h"

#include "platform/os/Regional.h"
#include "support/Prueba.h"
#include "support/Servidores.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrane {
namespace {

using Sql = Prueba;

TEST_F(Sql, LosValoresVuelvenComoSeGuardaron) {
    base.Ejecutar("CREATE TABLE T (Nulo, Vacio, Entero, Real, Traçat)");
    // The empty braces store NULL, while QString(), a null string to Qt, has to be stored as empty
    // text. The checks on "nulo" and "VACIO" keep the two apart, and find the columns in any
    // letter case.
    base.Insertar(
        "T", {{"Nulo", {}}, {"Vacio", QString()}, {"Entero", qint16(-1)}, {"Real", 0.5}, {"Traçat", "'ñ';"}});
    const Fila fila = base.Primera("SELECT * FROM T").value();
    EXPECT_TRUE(fila.EsNulo("nulo") && !fila.EsNulo("VACIO"));
    EXPECT_EQ(fila.Entero("Entero"), -1);
    // The number is turned into text with a decimal comma, and TRAÇAT shows that letter case is
    // ignored beyond ASCII too.
    EXPECT_EQ(fila.Texto("Real") + fila.Texto("TRAÇAT"), "0,5'ñ';");
    EXPECT_THROW(fila.Numero("Traçat"), Error);
    EXPECT_THROW(fila["Otra"], Error);
    // SQLite can take an unknown name in double quotes for a text literal and return the word
    // itself; a misspelt column has to fail instead. So does a parameter with no value, which
    // SQLite would otherwise treat as NULL.
    EXPECT_THROW(base.Consultar("SELECT \"Otra\" FROM T"), Error);
    EXPECT_THROW(base.Consultar("SELECT ?"), Error);
}

TEST_F(Sql, UnaUnionDejaAlcanzarLasColumnasRepetidas) {
    const Fila fila =
        base.Primera("SELECT * FROM Destinos JOIN Receptores ON IdDestino = IdReceptor").value();
    // Both tables have a Descripcion. The bare name gives the first table's, and the second is
    // reached by putting its table name in front, in any letter case.
    EXPECT_EQ(fila.Texto("Descripcion"), "VIVIENDAS");
    EXPECT_EQ(fila.Texto("receptores.Descripcion"), "SUBCUADRO");
}

TEST_F(Sql, OrdenaYBuscaEnEspanol) {
    base.EjecutarGuion(
        "CREATE TABLE T (N); INSERT INTO T VALUES ('oca'), ('MUÑOZ'), ('Ñu'), ('nube'), ('Ávila'), "
        "('100%'), (NULL)");
    const auto buscar = [&](const QString& texto) {
        return base.Consultar("SELECT N FROM T WHERE Contiene(N, ?) ORDER BY N COLLATE ES", {texto})
            .Textos("N")
            .join(' ');
    };
    // The NULL row is found by an empty search and sorts first; its empty text explains the blank
    // at the start of the joined result.
    EXPECT_EQ(buscar(""), " 100% Ávila MUÑOZ nube Ñu oca");
    EXPECT_EQ(buscar("muñoz"), "MUÑOZ");
    // The percent sign and the underscore are plain characters to Contiene, not the wildcards they
    // are to LIKE, so the underscore finds nothing.
    EXPECT_EQ(buscar("%"), "100%");
    EXPECT_EQ(buscar("_"), "");

    // The key of each text orders as the comparison does, ties included.
    base.Ejecutar("INSERT INTO T VALUES ('muñoz'), ('Muñoz Ávila'), ('Muñoz avila'), ('muñoza'), (''), "
                  "('ángel'), ('Angel'), ('Andrés'), ('Ana'), ('ñandú'), ('Nuñez'), ('núñez'), ('Ñ')");
    const QString porComparacion =
        base.Consultar("SELECT N FROM T ORDER BY N COLLATE ES, rowid").Textos("N").join('|');
    // It begins with two empty texts, the NULL and the ''. "Muñoz avila" precedes "Muñoz Ávila"
    // although it was inserted later, so the accent decides between texts otherwise equal; Ñ is a
    // letter of its own after N, which puts "núñez" before "Ñ". rowid settles what the collation
    // leaves tied.
    EXPECT_EQ(porComparacion,
              "||100%|Ana|Andrés|Angel|ángel|Ávila|MUÑOZ|muñoz|Muñoz avila|Muñoz Ávila|muñoza|nube|"
              "Nuñez|núñez|Ñ|ñandú|Ñu|oca");
    EXPECT_EQ(base.Consultar("SELECT N FROM T ORDER BY ClaveEs(N), rowid").Textos("N").join('|'),
              porComparacion);
}

TEST_F(Sql, UnaTransaccionSinConfirmarSeDeshaceConLasQueContiene) {
    // The inner transaction ends with the lambda and, if not confirmed, takes back its own change
    // while the outer one goes on.
    const auto sumar = [&](int cantidad, bool confirmar) {
        Transaccion interior(base);
        base.Ejecutar("UPDATE Contador SET ultimo = ultimo + ?", {cantidad});
        if (confirmar)
            interior.Confirmar();
    };
    for (const bool confirmar : {false, true}) {
        Transaccion exterior(base);
        sumar(1, true);
        sumar(10, false);
        if (confirmar)
            exterior.Confirmar();
    }
    EXPECT_FALSE(base.EnTransaccion());
    // In the first round the outer transaction is dropped, and with it even the 1 confirmed
    // inside. In the second the 10 is undone and the 1 stays, so the counter goes from 0 to 1.
    EXPECT_EQ(base.Escalar("SELECT ultimo FROM Contador"), 1);
}

TEST_F(Sql, UnaSentenciaQueSeGuardaSigueAlEsquemaYNoQuedaAbierta) {
    // The smallest 64-bit integer is written as a subtraction because its digits alone exceed the
    // largest one and would be read as a real number. abs fails on it, as its positive does not
    // fit, and a later query relies on that.
    base.EjecutarGuion("CREATE TABLE T (A); INSERT INTO T VALUES (1), (-9223372036854775807 - 1)");
    const QString todas = "SELECT * FROM T ORDER BY A DESC";
    EXPECT_EQ(base.Primera(todas)->Todos().size(), 1);
    // The same SQL text has already been run, and its kept statement must now return the new
    // column too.
    base.Ejecutar("ALTER TABLE T ADD COLUMN B DEFAULT 'b'");
    EXPECT_EQ(base.Primera(todas)->Texto("B"), "b");

    // Two copies of one statement take turns, each with its own parameters.
    Sentencia mayores = base.Preparar("SELECT COUNT(*) FROM T WHERE A > ?");
    // T holds 1 and the smallest integer, so the three bounds, 0, -2 and that integer itself, each
    // leave one row: a value is not greater than itself.
    EXPECT_EQ(mayores.Consultar({0})[0][0], 1);
    EXPECT_EQ(base.Escalar("SELECT COUNT(*) FROM T WHERE A > ?", {-2}), 1);
    EXPECT_EQ(mayores.Consultar({-9223372036854775807LL - 1})[0][0], 1);

    // A run that fails at its second row leaves nothing open that would keep the table.
    EXPECT_THROW(base.Consultar("SELECT abs(A) FROM T ORDER BY A DESC"), Error);
    // The repeat makes sure that the statement kept from the failed run starts afresh and fails
    // again, instead of going on from where it stopped.
    EXPECT_THROW(base.Consultar("SELECT abs(A) FROM T ORDER BY A DESC"), Error);
    // SQLite refuses to drop a table while a statement is still reading it, so this line would
    // throw if either failed query had been left open.
    base.Ejecutar("DROP TABLE T");
    EXPECT_THROW(base.Consultar(todas), Error);
    base.Ejecutar("CREATE TABLE T (C)");
    EXPECT_EQ(base.Primera("SELECT * FROM T UNION ALL SELECT 2")->Texto("C"), "2");
    EXPECT_FALSE(base.EnTransaccion());
}

TEST_F(Sql, UnaTransaccionPorTramosConfirmaCadaTramoCuandoSeAcabaSuTiempo) {
    BaseDatos otra;
    otra.Abrir(Ruta("quelix.mdb"));
    // Reads through a second connection, which sees confirmed changes only.
    const auto visto = [&] { return otra.Escalar("SELECT ultimo FROM Contador").toInt(); };
    const int antes = visto();
    {
        TransaccionPorTramos larga(base, 60 * 1000);
        base.Ejecutar("UPDATE Contador SET ultimo = ultimo + 1");
        // Seguir confirms once the stretch has used up its time. With a minute allowed it does
        // nothing here, and the change is undone at the end of the block.
        larga.Seguir();
        EXPECT_EQ(visto(), antes) << "confirmed before its time";
    }
    EXPECT_EQ(visto(), antes);
    EXPECT_FALSE(base.EnTransaccion());
    {
        TransaccionPorTramos corta(base, 0);
        base.Ejecutar("UPDATE Contador SET ultimo = ultimo + 1");
        // With no time allowed, the first call already confirms the 1 and a new stretch begins.
        // The 10 added afterwards belongs to that one and is undone, which leaves antes + 1.
        corta.Seguir();
        EXPECT_EQ(visto(), antes + 1);
        base.Ejecutar("UPDATE Contador SET ultimo = ultimo + 10"); // its tramo is not confirmed
    }
    EXPECT_EQ(visto(), antes + 1);
    EXPECT_FALSE(base.EnTransaccion());
}

/// The description of the failure of `paso`, which must fail.
template <typename Paso>
QString Fallo(Paso paso) {
    try {
        paso();
    } catch (const Error& fallo) {
        return fallo.Descripcion();
    }
    ADD_FAILURE() << "It did not fail";
    return {};
}

TEST_F(Sql, UnaBaseDeSoloLecturaSeLeePeroNoSeEscribe) {
    QFile::setPermissions(Ruta("quelix.mdb"), QFile::ReadOwner);
    // Opened again because the system checks file permissions when a file is opened; the earlier
    // connection could have gone on writing.
    base.Abrir(Ruta("quelix.mdb"));
    EXPECT_TRUE(base.HayFilas("SELECT * FROM Igas"));
    EXPECT_EQ(Fallo([&] { base.Ejecutar("DELETE FROM Igas"); }),
              "La base de datos " + Ruta("quelix.mdb") +
                  " es de solo lectura: no se puede guardar nada en ella");
}

TEST_F(Sql, UnaBaseLlenaLoDiceEnEspanol) {
    base.Ejecutar("PRAGMA max_page_count = " + ComoTexto(base.Escalar("PRAGMA page_count")));
    EXPECT_EQ(Fallo([&] { base.Ejecutar("CREATE TABLE Grande AS SELECT zeroblob(100000)"); }),
              "No queda espacio en el disco para la base de datos " + Ruta("quelix.mdb"));
}

TEST_F(Sql, UnDiarioQueNoEsUnArchivoNormalSeNombraSinEsperarlo) {
    const QString diario = Ruta("quelix.mdb-journal");
    const QString nombrado = "El archivo " + diario +
                             " es una tubería (FIFO), y no el diario de una base de datos: quítelo de la "
                             "carpeta para que se pueda abrir la base de datos " +
                             Ruta("quelix.mdb");
    // Were the FIFO opened to be read, this would open its other end after a while and end the wait.
    const auto sinEsperar = [&](const std::function<void()>& leer) {
        // The watcher waits up to 100 times 100 ms, ten seconds, and then opens the FIFO for
        // writing, which frees a reader stuck in its opening. O_NONBLOCK keeps the watcher from
        // getting stuck itself when nobody is reading. The test then fails on the message instead
        // of hanging.
        std::atomic<bool> hecho = false;
        std::thread vigia([&] {
            for (int i = 0; i < 100 && !hecho; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!hecho)
                ::close(::open(QFile::encodeName(diario).constData(), O_WRONLY | O_NONBLOCK));
        });
        const QString fallo = Fallo(leer);
        // The flag lets the watcher finish early, and it must be joined before leaving: it holds
        // references to local variables, and destroying a running std::thread ends the program.
        hecho = true;
        vigia.join();
        return fallo;
    };
    base.Consultar("SELECT * FROM Igas");
    ASSERT_EQ(::mkfifo(QFile::encodeName(diario).constData(), 0666), 0);
    // Left there while the program runs, it is met at the next read.
    EXPECT_EQ(sinEsperar([&] { base.Consultar("SELECT * FROM Igas"); }), nombrado);
    // And at the opening.
    base.Cerrar();
    EXPECT_EQ(sinEsperar([&] { base.Abrir(Ruta("quelix.mdb")); }), nombrado);
    QFile::remove(diario);
    base.Abrir(Ruta("quelix.mdb"));
    EXPECT_TRUE(base.HayFilas("SELECT * FROM Igas"));
}

TEST_F(Sql, UnaBaseBloqueadaPorOtroProgramaLoDiceYSeReabreCuandoLaSuelta) {
    ProcesoDePrueba otro;
    otro.start("sqlite3", {Ruta("quelix.mdb")});
    otro.write("BEGIN EXCLUSIVE; SELECT COUNT(*) FROM Igas; SELECT 'tomada';\n");
    // The word is printed after BEGIN EXCLUSIVE has run, so once it is read the lock is held.
    ASSERT_TRUE(otro.waitForReadyRead(10'000) && otro.readAll().contains("tomada"));

    const QString bloqueada = "La base de datos " + Ruta("quelix.mdb") +
                              " está bloqueada por otro programa. Vuelva a intentarlo cuando termine";
    EXPECT_EQ(Fallo([&] { base.Consultar("SELECT * FROM Igas"); }), bloqueada);
    BaseDatos otra;
    EXPECT_EQ(Fallo([&] { otra.Abrir(Ruta("quelix.mdb")); }), bloqueada);
    // The object whose opening failed gives the same explanation when it is queried, and not one
    // about a database that is not open.
    EXPECT_EQ(Fallo([&] { otra.Consultar("SELECT * FROM Igas"); }), bloqueada);

    // With its input closed sqlite3 ends, and its unfinished transaction goes with it, which
    // releases the lock. ReintentarApertura then returns true for the opening that was pending and
    // false once none is.
    otro.closeWriteChannel();
    ASSERT_TRUE(otro.waitForFinished(10'000));
    EXPECT_TRUE(otra.ReintentarApertura());
    EXPECT_TRUE(otra.HayFilas("SELECT * FROM Igas"));
    EXPECT_FALSE(otra.ReintentarApertura());
}

TEST_F(Sql, UnaInstantaneaNoVeNiHaceCambiosEnElArchivoYLoNombraEnSusFallos) {
    // Changes made afterwards do not cross in either direction: the copy keeps its Igas when the
    // file loses them, and the file keeps the Receptores deleted from the copy.
    BaseDatos copia = base.Instantanea();
    base.Ejecutar("DELETE FROM Igas");
    copia.Ejecutar("DELETE FROM Receptores");
    EXPECT_TRUE(copia.HayFilas("SELECT * FROM Igas"));
    EXPECT_TRUE(base.HayFilas("SELECT * FROM Receptores"));
    // Spanish order and search are there as in the file.
    EXPECT_TRUE(copia.HayFilas("SELECT * FROM Destinos WHERE Contiene(Descripcion, 'vivi')"));
    // The message must give the path of the original file, which is the one the user knows,
    // although the query ran on the copy.
    EXPECT_EQ(
        Fallo([&] { copia.Consultar("SELECT * FROM Falta"); }),
        "Error en la base de datos " + Ruta("quelix.mdb") +
            ": falta la tabla Falta: es de otro programa, o de una versión anterior que no se ha podido "
            "poner al día");

    // Taken while another program writes, it waits for the write as a query does, and fails as one.
    ProcesoDePrueba otro;
    otro.start("sqlite3", {Ruta("quelix.mdb")});
    otro.write("BEGIN EXCLUSIVE; SELECT COUNT(*) FROM Igas; SELECT 'tomada';\n");
    ASSERT_TRUE(otro.waitForReadyRead(10'000) && otro.readAll().contains("tomada"));
    EXPECT_EQ(Fallo([&] { base.Instantanea(); }),
              "La base de datos " + Ruta("quelix.mdb") +
                  " está bloqueada por otro programa. Vuelva a intentarlo cuando termine");
    otro.closeWriteChannel();
    ASSERT_TRUE(otro.waitForFinished(10'000));
    // A snapshot taken now starts from the file as it stands, with Igas already emptied, unlike
    // the copy taken at the beginning.
    EXPECT_FALSE(base.Instantanea().HayFilas("SELECT * FROM Igas"));
}

} // namespace
} // namespace ostrane
