/*
 * SQLite is wrapped here so that callers deal in Qt values and get failures as exceptions with a
 * Spanish text. Abrir, Crear and Instantanea all set up their connection through Conectar. A query
 * goes through Preparar, which keeps statements by their text, to a Sentencia that binds, steps
 * and resets on each run, while Comprobar turns a failing result code into an exception worded by
 * Explicar. Transactions are plain SQL sent through EjecutarGuion.
 */
#include "platform/sql/BaseDatos.h"

#include "platform/os/Abrir.h"

#include "platform/os/Archivos.h"
#include "platform/os/Error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ostrane {
namespace {

constexpr int EsperaSiEstaOcupadaMs = 2000;

/// The engine's words for a part that the file lacks, in the user's: "falta la tabla Receptores". A file of
/// another program, or an older one that could not be brought up to date, lacks them.
QString EnNuestrasPalabras(const QString& mensaje) {
    // The patterns are compiled once. "no such table: main.Receptores" matches the first, which
    // drops the schema prefix and gives "falta la tabla Receptores" before the explanation is
    // added.
    static const std::pair<QRegularExpression, QString> Traducciones[] = {
        {QRegularExpression("^no such table: (?:main\\.)?(.+)$"), "falta la tabla \\1"},
        {QRegularExpression("^no such column: (.+)$"), "falta la columna \\1"},
        {QRegularExpression("^table (.+) has no column named (.+)$"),
         "a la tabla \\1 le falta la columna \\2"},
    };
    for (const auto& [ingles, espanol] : Traducciones)
        if (ingles.match(mensaje).hasMatch())
            return QString(mensaje).replace(ingles, espanol) +
                   ": es de otro programa, o de una versión anterior que no se ha podido poner al día";
    return mensaje;
}

/// The file from which each copy in memory was taken, by its connection, while it is open.
std::mutex copiasLock;
std::unordered_map<sqlite3*, QString> copias;

void CerrarConexion(sqlite3* conexion) {
    {
        const std::lock_guard cierre(copiasLock);
        // The entry goes before the connection does: the freed address may be given to a new
        // connection, which would then be reported under another file's name.
        copias.erase(conexion);
    }
    // sqlite3_close_v2 puts off the real close until the last statement is finalized, so a
    // Sentencia that outlives its BaseDatos keeps a valid handle.
    sqlite3_close_v2(conexion);
}

/// The file of a connection, or that from which its copy in memory was taken, as the user knows it.
QString ArchivoDe(sqlite3* conexion) {
    if (const char* nombre = conexion ? sqlite3_db_filename(conexion, "main") : nullptr; nombre && *nombre)
        return QDir::toNativeSeparators(QString::fromUtf8(nombre));
    const std::lock_guard lectura(copiasLock);
    const auto copia = copias.find(conexion);
    return copia != copias.end() ? copia->second : "en memoria";
}

/// Why the journal beside the database `archivo` cannot be one, when it is no regular file. SQLite opens the
/// journal that it finds there, and would wait for the other end of a FIFO; a journal that it left is always
/// a regular file.
std::optional<QString> DiarioAjeno(const QString& archivo, const QString& nombre) {
    const QString diario = archivo + "-journal";
    if (const std::optional<QString> que = NoEsArchivoNormal(diario))
        return "El archivo " + QDir::toNativeSeparators(diario) + ' ' + *que +
               ", y no el diario de una base de datos: quítelo de la carpeta para que se pueda abrir la base "
               "de datos " +
               nombre;
    return std::nullopt;
}

/// The system's own way to the files, but that a file that is no regular file is never opened: SQLite looks
/// for the journal beside a database at each read, and a FIFO that someone left in its place would have it
/// wait for ever. The refusal reads as a file that cannot be opened, which Explicar tells apart.
const char* SistemaDeArchivos() {
    static sqlite3_vfs* const sistema = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs propio = [] {
        // Copying the whole structure keeps the system's other methods. The copy is static because
        // SQLite keeps the pointer that it registers.
        sqlite3_vfs copia = *sistema;
        copia.zName = "ostrane";
        copia.xOpen = [](sqlite3_vfs*, const char* nombre, sqlite3_file* archivo, int banderas,
                         int* salida) -> int {
            struct stat estado {};
            // SQLite passes a null name for a temporary file. A path that does not exist goes on
            // to the system's xOpen, which creates it or refuses.
            if (nombre && ::stat(nombre, &estado) == 0 && !S_ISREG(estado.st_mode)) {
                // With null pMethods SQLite knows that nothing was opened, and does not call
                // xClose.
                archivo->pMethods = nullptr;
                return SQLITE_CANTOPEN;
            }
            return sistema->xOpen(sistema, nombre, archivo, banderas, salida);
        };
        return copia;
    }();
    static const int registrado = sqlite3_vfs_register(&propio, 0);
    return registrado == SQLITE_OK ? propio.zName : nullptr;
}

/// What went wrong, in words for the user, naming the file.
QString Explicar(sqlite3* conexion, int codigo) {
    const QString archivo = ArchivoDe(conexion);
    const QString base = "La base de datos " + archivo;
    // The low byte is the primary code, even of an extended one: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xFF gives 5, SQLITE_BUSY.
    switch (codigo & 0xFF) {
    case SQLITE_READONLY:
        return base + " es de solo lectura: no se puede guardar nada en ella";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return base + " está bloqueada por otro programa. Vuelva a intentarlo cuando termine";
    case SQLITE_FULL:
        return "No queda espacio en el disco para la base de datos " + archivo;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return base + " está dañada";
    case SQLITE_IOERR:
        return "No se ha podido leer o escribir la base de datos " + archivo +
               (sqlite3_system_errno(conexion) ? ": " + CausaDelSistema(sqlite3_system_errno(conexion)) : "");
    case SQLITE_CANTOPEN:
        // A refusal by the xOpen above arrives as this code, so the journal is looked at again to
        // name it as the cause.
        if (const char* nombre = conexion ? sqlite3_db_filename(conexion, "main") : nullptr;
            nombre && *nombre)
            if (const auto ajeno = DiarioAjeno(QString::fromUtf8(nombre), archivo))
                return *ajeno;
        [[fallthrough]];
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "No se puede abrir la base de datos " + archivo;
    case SQLITE_NOMEM:
        return "No queda memoria para trabajar con la base de datos " + archivo;
    case SQLITE_CONSTRAINT:
        return "Los datos no caben en la base de datos " + archivo + " sin romper una de sus reglas (" +
               sqlite3_errmsg(conexion) + ")";
    default:
        return "Error en la base de datos " + archivo + ": " + EnNuestrasPalabras(sqlite3_errmsg(conexion));
    }
}

void Comprobar(sqlite3* conexion, int codigo) {
    if (codigo != SQLITE_OK && codigo != SQLITE_ROW && codigo != SQLITE_DONE)
        throw Error(Error::BaseDeDatos + codigo, Explicar(conexion, codigo));
}

bool EsBloqueo(const Error& fallo) {
    const int codigo = (fallo.Numero() - Error::BaseDeDatos) & 0xFF;
    // The first test matters for errors of other kinds: a number 251 below the base would give
    // -251 & 0xFF, which is 5, and pass for SQLITE_BUSY.
    return fallo.Numero() > Error::BaseDeDatos && (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED);
}

QStringView Vista(const void* utf16, int bytes) {
    return {static_cast<const char16_t*>(utf16), bytes / 2};
}

/// Spanish order without regard to case. The comparison and the key come from this one collator, so that
/// they agree.
UCollator* Alfabeto() {
    static const std::unique_ptr<UCollator, void (*)(UCollator*)> alfabeto = [] {
        // ICU calls do nothing once the status holds a failure, so one check after the three is
        // enough. After a throw the static stays unmade, and the next call tries again.
        UErrorCode estado = U_ZERO_ERROR;
        std::unique_ptr<UCollator, void (*)(UCollator*)> orden(ucol_open("es_ES", &estado), ucol_close);
        ucol_setAttribute(orden.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &estado);
        // Secondary strength tells accents apart but not case: "ana" equals "ANA" and differs from
        // "aná".
        ucol_setAttribute(orden.get(), UCOL_STRENGTH, UCOL_SECONDARY, &estado);
        if (U_FAILURE(estado))
            throw Error(Error::BaseDeDatos, "No se puede ordenar en español");
        return orden;
    }();
    return alfabeto.get();
}

int CompararEnEspanol(void*, int bytesA, const void* a, int bytesB, const void* b) {
    return ucol_strcoll(Alfabeto(), static_cast<const UChar*>(a), bytesA / 2, static_cast<const UChar*>(b),
                        bytesB / 2);
}

/// A sort key is far cheaper to compare than the texts, and is made once for each row.
void ClaveEnEspanol(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
    if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL)
        return sqlite3_result_null(contexto);
    // The text is asked for before its length, because the request may convert it to UTF-16 and
    // the byte count must be that of the converted text.
    const auto* texto = static_cast<const UChar*>(sqlite3_value_text16(argumentos[0]));
    const int letras = sqlite3_value_bytes16(argumentos[0]) / 2;
    std::array<uint8_t, 256> corta;
    // ucol_getSortKey gives the size that the whole key needs even when it does not fit: a key of
    // 300 bytes returns 300, and is made again in a vector of that size.
    int32_t tamano = ucol_getSortKey(Alfabeto(), texto, letras, corta.data(), corta.size());
    if (tamano <= static_cast<int32_t>(corta.size()))
        return sqlite3_result_blob(contexto, corta.data(), tamano, SQLITE_TRANSIENT);
    std::vector<uint8_t> larga(tamano);
    tamano = ucol_getSortKey(Alfabeto(), texto, letras, larga.data(), tamano);
    sqlite3_result_blob(contexto, larga.data(), tamano, SQLITE_TRANSIENT);
}

void Contiene(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
    const auto texto = [&](int i) {
        const void* datos = sqlite3_value_text16(argumentos[i]);
        return Vista(datos, sqlite3_value_bytes16(argumentos[i]));
    };
    // An empty or NULL search matches every text; any other finds nothing in a NULL. Only case is
    // ignored: "CAFÉ" contains "fé", but "cafe" does not.
    sqlite3_result_int(contexto, texto(1).isEmpty() || texto(0).contains(texto(1), Qt::CaseInsensitive));
}

int EnlazarValor(sqlite3_stmt* sentencia, int posicion, const Valor& valor) {
    switch (valor.typeId()) {
    case QMetaType::UnknownType:
        return sqlite3_bind_null(sentencia, posicion);
    case QMetaType::Double:
        return sqlite3_bind_double(sentencia, posicion, valor.toDouble());
    case QMetaType::QString: {
        const QByteArray texto = valor.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because `texto` is gone before the
        // statement runs.
        return sqlite3_bind_text64(sentencia, posicion, texto.constData(), texto.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    case QMetaType::QByteArray: {
        const QByteArray datos = valor.toByteArray();
        return sqlite3_bind_blob64(sentencia, posicion, datos.constData(), datos.size(), SQLITE_TRANSIENT);
    }
    default:
        return sqlite3_bind_int64(sentencia, posicion, valor.toLongLong());
    }
}

Valor LeerValor(sqlite3_stmt* sentencia, int columna) {
    const int tipo = sqlite3_column_type(sentencia, columna);
    if (tipo == SQLITE_NULL)
        return {};
    if (tipo == SQLITE_INTEGER)
        return sqlite3_column_int64(sentencia, columna);
    if (tipo == SQLITE_FLOAT)
        return sqlite3_column_double(sentencia, columna);
    const auto* datos = static_cast<const char*>(sqlite3_column_blob(sentencia, columna));
    const int bytes = sqlite3_column_bytes(sentencia, columna);
    return tipo == SQLITE_TEXT ? Valor(QString::fromUtf8(datos, bytes)) : Valor(QByteArray(datos, bytes));
}

/// Joins `forma`, filled with each column's name, and adds the values to `parametros`.
QString Enumerar(const Registro& registro, const QString& forma, const QString& separador,
                 Valores& parametros) {
    // Columns a and b with the form "%1 = ?" and the separator " AND " give "a" = ? AND "b" = ?,
    // names quoted. The values are appended in the same order, which ties each to its placeholder.
    QStringList partes;
    for (const auto& [columna, valor] : registro) {
        partes << forma.arg(Identificador(columna));
        parametros << valor;
    }
    return partes.join(separador);
}

} // namespace

void Sentencia::Enlazar(const Valores& parametros) {
    // SQLite keeps old bindings across a reset, so a list that is too short would run with values
    // from the run before.
    if (parametros.size() != sqlite3_bind_parameter_count(sentencia_.get()))
        throw Error(Error::BaseDeDatos, "La consulta no ha recibido los parámetros que pide");
    int posicion = 0;
    for (const Valor& valor : parametros)
        Comprobar(sqlite3_db_handle(sentencia_.get()), EnlazarValor(sentencia_.get(), ++posicion, valor));
}

bool Sentencia::Avanzar() {
    const int codigo = sqlite3_step(sentencia_.get());
    if (codigo == SQLITE_ROW)
        return true;
    // The reset comes after Comprobar has worded a failure, and at the normal end too. A statement
    // left unreset would refuse new bindings and could hold its read lock.
    const QScopeGuard reinicio([this] { sqlite3_reset(sentencia_.get()); });
    Comprobar(sqlite3_db_handle(sentencia_.get()), codigo);
    return false;
}

int Sentencia::Ejecutar(const Valores& parametros) {
    const QScopeGuard fin([this] { sqlite3_reset(sentencia_.get()); });
    Enlazar(parametros);
    while (Avanzar()) {
    }
    // This counts the latest INSERT, UPDATE or DELETE on the connection, without changes made by
    // triggers, so it is read right after the run.
    return sqlite3_changes(sqlite3_db_handle(sentencia_.get()));
}

Filas Sentencia::Consultar(const Valores& parametros) {
    sqlite3_stmt* sentencia = sentencia_.get();
    const QScopeGuard fin([sentencia] { sqlite3_reset(sentencia); }); // however it ends
    Enlazar(parametros);
    bool hayFila =
        Avanzar(); // first, because a step prepares the statement again when the schema has changed

    const int numeroColumnas = sqlite3_column_count(sentencia);
    Columnas columnas;
    // The columns are recorded even when there is no row, which ExisteCampo relies on. An
    // expression has an empty table name.
    for (int i = 0; i < numeroColumnas; ++i)
        columnas.Anadir(sqlite3_column_table_name(sentencia, i), sqlite3_column_name(sentencia, i));

    Filas filas(std::move(columnas));
    for (; hayFila; hayFila = Avanzar()) {
        Valores valores;
        valores.reserve(numeroColumnas);
        for (int i = 0; i < numeroColumnas; ++i)
            valores.append(LeerValor(sentencia, i));
        filas.Anadir(std::move(valores));
    }
    return filas;
}

BaseDatos::BaseDatos() : conexion_(nullptr, CerrarConexion) {}

void BaseDatos::Cerrar() {
    preparadas_.clear();
    conexion_.reset();
    falloAlAbrir_.reset();
}

void BaseDatos::Abrir(const QString& ruta) {
    Cerrar();
    try {
        QFile archivo(ResolverRuta(ruta));
        if (!QFileInfo(archivo).isFile())
            throw Error(Error::ArchivoNoEncontrado, "No se ha encontrado la base de datos " + ruta);
        // SQLite would take an empty file for a new database and write to it.
        if (LeerPrincipio(archivo.fileName(), 15) != "SQLite format 3")
            throw Error(Error::BaseDeDatos + SQLITE_NOTADB, "No se puede leer la base de datos " + ruta);
        if (const std::optional<QString> ajeno = DiarioAjeno(archivo.fileName(), ruta))
            throw Error(Error::ArchivoInaccesible, *ajeno);
        Conectar(archivo.fileName(),
                 archivo.permissions() & QFile::WriteOwner ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    } catch (const Error& fallo) {
        // Stored out here because the guard in Conectar calls Cerrar on failure, which would wipe
        // it. Conexion throws this same error at each later use.
        falloAlAbrir_ = {ruta, fallo};
        throw;
    }
}

bool BaseDatos::ReintentarApertura() {
    if (conexion_ || !falloAlAbrir_ || !EsBloqueo(falloAlAbrir_->second))
        return false;
    // The path is copied because Abrir starts with Cerrar, which destroys falloAlAbrir_ and with
    // it the string that `ruta` would refer to.
    return Intentar([&] { Abrir(QString(falloAlAbrir_->first)); });
}

void BaseDatos::Crear(const QString& ruta) {
    Cerrar();
    const QString real = ResolverRuta(ruta);
    if (QFileInfo::exists(real))
        throw Error(Error::ArchivoInaccesible, "Ya existe el archivo " + ruta);
    Conectar(real, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void BaseDatos::Conectar(const QString& ruta, int modo) {
    sqlite3* conexion = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so two threads must not use one
    // connection or its statements at the same time.
    const int codigo =
        sqlite3_open_v2(QFile::encodeName(ruta), &conexion, modo | SQLITE_OPEN_NOMUTEX, SistemaDeArchivos());
    // SQLite usually hands out a connection even when the open fails, and it must be closed, so it
    // is owned before the code is checked.
    conexion_.reset(conexion);
    QScopeGuard cierre([this] { Cerrar(); });
    Comprobar(conexion, codigo);
    sqlite3_busy_timeout(conexion, EsperaSiEstaOcupadaMs);
    // Otherwise the quoted name of a column that is missing would be read as a text.
    sqlite3_db_config(conexion, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    Alfabeto(); // here, where a failure may be thrown
    Comprobar(conexion,
              sqlite3_create_collation(conexion, "ES", SQLITE_UTF16_ALIGNED, nullptr, CompararEnEspanol));
    Comprobar(conexion, sqlite3_create_function(conexion, "Contiene", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC,
                                                nullptr, Contiene, nullptr, nullptr));
    Comprobar(conexion, sqlite3_create_function(conexion, "ClaveEs", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC,
                                                nullptr, ClaveEnEspanol, nullptr, nullptr));
    // Reading the schema needs a shared lock, so a file locked by another program fails here after
    // the wait, and ReintentarApertura can take that up.
    Ejecutar("SELECT COUNT(*) FROM sqlite_schema"); // finds a damaged file now
    cierre.dismiss();
}

BaseDatos BaseDatos::Instantanea() {
    sqlite3* origen = Conexion();
    BaseDatos copia;
    copia.Conectar(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    {
        const std::lock_guard nombre(copiasLock);
        copias[copia.conexion_.get()] = ArchivoDe(origen);
    }
    // One step copies every page inside one read of the file, which waits for a writer as a query does.
    sqlite3_backup* copiado = sqlite3_backup_init(copia.conexion_.get(), "main", origen, "main");
    if (!copiado)
        Comprobar(copia.conexion_.get(), sqlite3_errcode(copia.conexion_.get()));
    const int codigo = sqlite3_backup_step(copiado, -1);
    // Finishing comes before either code is checked, because it frees the backup, which a throw
    // would otherwise leave behind.
    const int fin = sqlite3_backup_finish(copiado);
    Comprobar(origen, codigo == SQLITE_DONE ? SQLITE_OK : codigo);
    Comprobar(copia.conexion_.get(), fin);
    copia.Ejecutar("SELECT COUNT(*) FROM sqlite_schema");
    // The move hands over the same sqlite3 pointer, so the entry in copias still fits.
    return copia;
}

sqlite3* BaseDatos::Conexion() const {
    if (conexion_)
        return conexion_.get();
    if (falloAlAbrir_)
        throw falloAlAbrir_->second;
    throw Error(Error::BaseDeDatos + SQLITE_CANTOPEN,
                "La base de datos no está abierta: falta o está dañada");
}

bool BaseDatos::EnTransaccion() const {
    return conexion_ && !sqlite3_get_autocommit(conexion_.get());
}

Sentencia BaseDatos::Preparar(const QString& sql) {
    // Enough for every statement of a document set, which runs the same ones page after page.
    constexpr size_t MaxPreparadas = 256;
    sqlite3* conexion = Conexion();
    if (const auto hallada = preparadas_.find(sql); hallada != preparadas_.end()) {
        hallada->second.Uso = ++usos_;
        return Sentencia(hallada->second.Sentencia);
    }
    sqlite3_stmt* preparada = nullptr;
    const int codigo = sqlite3_prepare_v2(conexion, sql.toUtf8(), -1, &preparada, nullptr);
    std::shared_ptr<sqlite3_stmt> sentencia(preparada, sqlite3_finalize);
    Comprobar(conexion, codigo);
    // With 256 kept, a new text pushes out the one with the lowest Uso. A Sentencia that still
    // holds that statement shares its ownership and goes on working.
    if (preparadas_.size() >= MaxPreparadas)
        preparadas_.erase(
            std::ranges::min_element(preparadas_, {}, [](const auto& p) { return p.second.Uso; }));
    preparadas_.insert_or_assign(sql, Preparada{sentencia, ++usos_});
    return Sentencia(std::move(sentencia));
}

void BaseDatos::EjecutarGuion(const QString& sql) {
    // Execution stops at the first failure, and what ran before it stays unless a transaction
    // encloses it.
    Comprobar(Conexion(), sqlite3_exec(Conexion(), sql.toUtf8(), nullptr, nullptr, nullptr));
}

std::optional<Fila> BaseDatos::Primera(const QString& sql, const Valores& parametros) {
    // Every row is read though one is returned, so a query over many rows needs its own LIMIT.
    const Filas filas = Consultar(sql, parametros);
    return filas.empty() ? std::nullopt : std::optional(filas[0]);
}

bool BaseDatos::HayFilas(const QString& sql, const Valores& parametros) {
    // EXISTS stops at the first row. The text goes inside parentheses, so it must be one SELECT
    // without a final semicolon.
    return Escalar("SELECT EXISTS (" + sql + ")", parametros).toBool();
}

Valor BaseDatos::Escalar(const QString& sql, const Valores& parametros) {
    const auto fila = Primera(sql, parametros);
    return fila ? (*fila)[0] : Valor();
}

void BaseDatos::Insertar(const QString& tabla, const Registro& registro) {
    Valores parametros;
    const QString columnas = Enumerar(registro, "%1", ", ", parametros);
    // Three columns give "?, ?, ?". An empty `registro` leaves empty parentheses, which SQLite
    // rejects.
    const QString huecos = QStringList(parametros.size(), "?").join(", ");
    Ejecutar("INSERT INTO " + Identificador(tabla) + " (" + columnas + ") VALUES (" + huecos + ")",
             parametros);
}

int BaseDatos::Actualizar(const QString& tabla, const Registro& cambios, const Registro& clave) {
    Valores parametros;
    const QString asignaciones = Enumerar(cambios, "%1 = ?", ", ", parametros);
    // The key's values follow those of SET, as their placeholders do. An empty key leaves a bare
    // WHERE, a syntax error, instead of changing every row; a NULL in the key matches nothing.
    const QString condicion = Enumerar(clave, "%1 = ?", " AND ", parametros);
    return Ejecutar("UPDATE " + Identificador(tabla) + " SET " + asignaciones + " WHERE " + condicion,
                    parametros);
}

Transaccion::Transaccion(BaseDatos& base) : base_(base), anidada_(base.EnTransaccion()) {
    // IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway through
    // the work. Nested savepoints can share a name because SQLite takes the innermost.
    base_.EjecutarGuion(anidada_ ? "SAVEPOINT anidada" : "BEGIN IMMEDIATE");
}

// For a nested one, ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must
// follow. The outer transaction goes on.
Transaccion::~Transaccion() {
    // After some failures the engine has already rolled back, and refuses to do it again.
    if (!confirmada_)
        Intentar(
            [this] { base_.EjecutarGuion(anidada_ ? "ROLLBACK TO anidada; RELEASE anidada" : "ROLLBACK"); });
}

void Transaccion::Confirmar() {
    base_.EjecutarGuion(anidada_ ? "RELEASE anidada" : "COMMIT");
    // Set only after success: if COMMIT fails, the destructor still rolls back. The changes of a
    // nested one still depend on the outer transaction.
    confirmada_ = true;
}

TransaccionPorTramos::TransaccionPorTramos(BaseDatos& base, int ms) : base_(base), ms_(ms) {
    tramo_.emplace(base_);
    inicio_ = QDeadlineTimer::current().deadline();
}

void TransaccionPorTramos::Seguir() {
    // With ms_ at 500 and a start at 1000, a call at 1400 returns and one at 1520 confirms and
    // opens the next. Inside an outer transaction these are savepoints, and the write lock stays
    // until that one ends.
    if (QDeadlineTimer::current().deadline() - inicio_ < ms_)
        return;
    Confirmar();
    tramo_.emplace(base_);
    inicio_ = QDeadlineTimer::current().deadline();
}

void TransaccionPorTramos::Confirmar() {
    tramo_->Confirmar();
    // Nothing is open after this. Seguir opens the next stretch itself, but for a caller Confirmar
    // must be the last call.
    tramo_.reset();
}

QString Identificador(const QString& nombre) {
    // A quote inside the name is doubled, or it would end the identifier early: a"b becomes
    // "a""b".
    return '"' + QString(nombre).replace('"', "\"\"") + '"';
}

bool ExisteCampo(BaseDatos& base, const QString& tabla, const QString& campo) {
    // Stays false when the query fails, as for a missing table. LIMIT 0 fetches no row but still
    // gives the header.
    bool existe = false;
    Intentar([&] {
        existe =
            base.Consultar("SELECT * FROM " + Identificador(tabla) + " LIMIT 0").Cabecera().Buscar(campo) >=
            0;
    });
    return existe;
}

} // namespace ostrane
