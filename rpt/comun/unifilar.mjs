// What the one-line diagrams of all the panels share: a bar down the left with the head devices on it, and a
// branch to the right for each differential.

import { ABAJO, COLOR, DERECHA, Hilo, Hoja, LETRA, PRINCIPIO_DE_HOJA, SIMBOLO, TRAZO, altoCajetin, cajetin, celda,
         cifra, con, describirDiferencial, fondoDe, hay, texto, unir } from "kit";

/** Where things stand across the page. */
export const X = {
    barra: 27, rotulo: 32, interruptor: 31, diferencial: 42, peine: 62, pia: 64, calibre: 70.5, envolvente: 83,
    seccion: 85, cable: 105, flecha: 139, receptor: 143, potencia: 185, fin: 195,
};

const RAMAS_POR_HOJA = 4; // at most
const LINEAS = [1, 2, 3, 4, 5, 6, 7];
const PASO_MAXIMO = 9.5;
const PASO_MINIMO = 4.6; // below it, the figures over the wires would touch the wire above
const ALTO_MINIMO = 14; // of a branch, for the label of its differential
const SEPARACION = 0.4; // between branches, in steps between lines

const FUERTE = con(LETRA.dibujo, { negrita: true });
const SOBRE_EL_HILO = con(LETRA.dibujo, { puntos: 7, vertical: "abajo" });
const CALIBRE = con(SOBRE_EL_HILO, { negrita: true });
const CABLE = con(SOBRE_EL_HILO, { puntos: 6, color: COLOR.gris });
const POTENCIA = con(LETRA.dibujo, { alinear: "derecha" });
const CENTRADA = con(LETRA.dibujo, { puntos: 7, alinear: "centro" });

const ALTO_LEYENDA = 12;
const LEYENDA = [
    ["Interruptor automático", SIMBOLO.automatico],
    ["Interruptor diferencial", SIMBOLO.diferencial],
    ["Interruptor de corte", SIMBOLO.interruptor],
    ["Protector de sobretensiones", SIMBOLO.descargador],
    ["Salida a receptor", SIMBOLO.flecha],
].map(([nombre, simbolo]) => celda(nombre, 1, (lienzo, x, y, ancho) => {
    new Hilo(lienzo, x + (ancho - simbolo.largo) / 2 - 3, y + 4.5, DERECHA).avanzar(3).poner(simbolo);
}));

/**
 * Where the diagrams of the set fall, told from this one's page: the main panel's pages, then the pages of each
 * sub-panel of the IGA, then those of each sub-panel of a differential. `este` says which this is: nothing for the
 * main panel, `{ iga: s }` or `{ diferencial: d }`, counted from 0. A page that cannot be told is null.
 *
 * The set lays every diagram out before it numbers the pages, and gives what each took as `HojasDeLosEsquemas`:
 * `Cuadro`, the main panel's pages; `HojaDelDiferencial`, the page of each of its differentials, from 0; `Iga` and
 * `Diferencial`, a [number, pages] for each sub-panel in order. Without it, four differentials go to a page and
 * a sub-panel takes one.
 */
export function hojasDelJuego(informe, este = {}) {
    const { Pagina, DiferencialesConLineas = [], SubcuadrosIga = [], SubcuadrosDiferencial = [],
            HojasDeLosEsquemas: medidas = {} } = informe.parametros;
    const { HojaDelDiferencial = {} } = medidas;
    const delCuadro = medidas.Cuadro ||
                      Math.max(Math.ceil(DiferencialesConLineas.length / RAMAS_POR_HOJA), 1);
    const hojaDelDiferencial = d => String(d) in HojaDelDiferencial ? HojaDelDiferencial[d]
        : Math.floor(Math.max(DiferencialesConLineas.indexOf(d), 0) / RAMAS_POR_HOJA);
    const igas = medidas.Iga || SubcuadrosIga.map(s => [s, 1]);
    const diferenciales = medidas.Diferencial || SubcuadrosDiferencial.map(d => [d, 1]);
    const suma = lista => lista.reduce((total, [, paginas]) => total + paginas, 0);
    // The first page of a sub-panel, counted from the main panel's first.
    const despues = (lista, numero, antes) => {
        const i = lista.findIndex(([cual]) => cual === numero);
        return i < 0 ? null : antes + suma(lista.slice(0, i));
    };
    const iga = s => despues(igas, s, delCuadro);
    const diferencial = d => despues(diferenciales, d, delCuadro + suma(igas));
    const propia = "iga" in este ? iga(este.iga) : "diferencial" in este ? diferencial(este.diferencial) : 0;
    const pagina = tras => propia === null || tras === null || Pagina - propia < 1 ? null : Pagina - propia + tras;
    return {
        /** The page of the main panel that draws differential `d`, or its first page. */
        cuadro: d => pagina(d === undefined ? 0 : hojaDelDiferencial(d)),
        iga: s => pagina(iga(s)),
        diferencial: d => pagina(diferencial(d)),
    };
}

/** "página 8", or nothing. */
export function pagina(numero) {
    return numero === null ? "" : `página ${numero}`;
}

/** A row of a diagram's view as a branch named `nombre`. The three views name the last two columns differently. */
export function leerRama(fila, nombre, sinDiferencial, clase) {
    const lineas = LINEAS.filter(i => fila[`Pia${i}`]).map(i => ({
        pia: fila[`Pia${i}`],
        seccion: fila[`Seccion${i}`],
        cable: fila[`TipoCable${i}`],
        receptor: fila[`Receptor${i}`],
        potencia: fila[`Potencia${i}`],
    }));
    return {
        nombre,
        conDiferencial: !hay(sinDiferencial),
        datos: describirDiferencial(fila, sinDiferencial, clase),
        lineas,
    };
}

/** A name and, under it, its details, to the right of the bar and centred on `y`. */
export function rotular(lienzo, y, nombre, detalle = "", x = X.rotulo) {
    lienzo.texto(nombre, x, y - (detalle ? 3.2 : 1.6), X.fin - x, 3.2, FUERTE);
    lienzo.texto(detalle, x, y, X.fin - x, 3.2, LETRA.dibujo);
}

/** Puts a device on the bar, with its label. */
export function intercalar(barra, simbolo, nombre, detalle = "") {
    barra.avanzar(1);
    rotular(barra.lienzo, barra.y + simbolo.largo / 2, nombre, detalle);
    barra.poner(simbolo).avanzar(0.5);
}

/** The line that feeds a panel. Gives the y where it enters. */
export function dibujarAlimentacion(barra, nombre, { seccion, cable, longitud, caida }) {
    barra.avanzar(2);
    intercalar(barra, SIMBOLO.conductores, nombre, unir([
        cifra(seccion, "mm²"), cable, cifra(longitud, "m"), hay(caida) && `caída de tensión ${cifra(caida, "%")}`]));
    return barra.avanzar(3).y;
}

/** The panel's enclosure, from `arriba` to `abajo`; the key to the symbols, if there is room; the title block. */
export function cerrarEsquema(hoja, p, arriba, abajo) {
    hoja.lienzo.rectangulo(hoja.x, arriba, X.envolvente - hoja.x, abajo - arriba, TRAZO.envolvente);
    hoja.y = hoja.fondo - altoCajetin(hoja.lienzo, p) - ALTO_LEYENDA - 2;
    if (hoja.y > abajo + 2)
        hoja.fila(LEYENDA, ALTO_LEYENDA);
    cajetin(hoja, p);
}

const RECEPTOR = X.potencia - X.receptor - 1;
const HOLGURA_RECEPTOR = 1.2; // between the names of two lines
const ALTO_TITULOS = 4; // of the row that names the columns
const LINEA_MAXIMA = 26; // seven of them fill a page that continues another

/** A breaker and the line that leaves it. `alto` is the room for its receiver. */
function dibujarLinea(hilo, linea, alto) {
    const { lienzo, y } = hilo;
    const encima = (valor, desde, hasta, letra) => {
        lienzo.texto(valor, desde, y - 4.6, hasta - desde - 0.5, 4.2, letra);
    };
    const alFinal = (valor, desde, hasta, letra) =>
        lienzo.texto(valor, desde, y - alto / 2, hasta - desde, alto, letra);

    hilo.hasta(X.pia).poner(SIMBOLO.automatico).hasta(X.flecha).poner(SIMBOLO.flecha);
    encima(cifra(linea.pia, "A"), X.calibre, X.envolvente, CALIBRE);
    encima(linea.seccion, X.seccion, X.cable, SOBRE_EL_HILO);
    encima(linea.cable, X.cable, X.flecha, CABLE);
    alFinal(linea.receptor, X.receptor, X.receptor + RECEPTOR, letraDelReceptor(linea));
    alFinal(cifra(linea.potencia), X.potencia, X.fin, POTENCIA);
}

function letraDelReceptor(linea) {
    return linea.destacada ? FUERTE : LETRA.dibujo;
}

/**
 * The room that the name of each line's receiver needs, measured on its `medida` when it has one: a text that
 * does not change its length with the pages. A name that would not let seven lines share a page is cut there.
 */
function altosDeLosNombres(lienzo, rama) {
    return rama.lineas.map(linea => Math.min(
        lienzo.altoDe(linea.medida || linea.receptor, RECEPTOR, letraDelReceptor(linea)) + HOLGURA_RECEPTOR,
        LINEA_MAXIMA));
}

/** The room that each branch takes at step `paso`, and where its lines stand. `nombres` is altosDeLosNombres(). */
function medidasConPaso(nombres, paso) {
    // The room of each line, as far apart as the step and as tall as the name of its receiver needs.
    const altosDe = rama => nombres.get(rama).map(alto => Math.max(paso, alto));
    // The first line stands a step down, or lower if its receiver needs more room above it.
    const bajada = altos => Math.max(Math.min(paso - 0.5, 6), altos[0] / 2);
    const altoDe = rama => {
        const altos = altosDe(rama);
        const lineas = altos.reduce((suma, alto) => suma + alto, 0) + bajada(altos) - Math.min(paso - 0.5, 6);
        return Math.max(lineas, ALTO_MINIMO) + SEPARACION * paso;
    };
    return { altosDe, bajada, altoDe, total: ramas => ramas.reduce((suma, rama) => suma + altoDe(rama), 0) };
}

/** The height that branches drawn from a bar at `y` have, above `reserva`, which holds the title block. */
function disponibleDesde(lienzo, y, reserva) {
    return fondoDe(lienzo) - 3 - reserva - (y + 1 + ALTO_TITULOS);
}

/**
 * The branches, as far apart as the page allows, with `reserva` left free under them for the title block and what
 * goes above it. The bar ends at the last branch; gives the y under everything drawn.
 */
export function dibujarRamas(hoja, barra, ramas, reserva, nombres = medirNombres(hoja.lienzo, ramas)) {
    if (ramas.length === 0) {
        rotular(hoja.lienzo, barra.avanzar(10, TRAZO.barra).y - 2, "Sin circuitos");
        return barra.y + 5;
    }
    const disponible = disponibleDesde(hoja.lienzo, barra.y, reserva);
    let y = dibujarCabecera(hoja.lienzo, barra.y + 1);
    let paso = PASO_MAXIMO;
    while (paso > PASO_MINIMO && medidasConPaso(nombres, paso).total(ramas) > disponible)
        paso -= 0.05;

    const { altosDe, bajada, altoDe } = medidasConPaso(nombres, paso);
    for (const rama of ramas) {
        const altos = altosDe(rama);
        const primera = y + bajada(altos);
        dibujarRama(barra.hasta(primera, TRAZO.barra).derivar(DERECHA), rama, altos);
        y += altoDe(rama);
    }
    return y + 1;
}

/** Measured once: the names do not change while the pages and the step are sought. */
function medirNombres(lienzo, ramas) {
    return new Map(ramas.map(rama => [rama, altosDeLosNombres(lienzo, rama)]));
}

/** A lienzo that measures what is drawn on it and keeps nothing, to know where things would fall. */
function sinTinta(lienzo) {
    const nada = () => {};
    return {
        ancho: lienzo.ancho, alto: lienzo.alto, anchoSello: lienzo.anchoSello, altoSello: lienzo.altoSello,
        linea: nada, rectangulo: nada, elipse: nada, nuevaPagina: nada,
        texto: (valor, x, y, ancho, alto, estilo) => Math.min(alto, lienzo.altoDe(valor, ancho, estilo)),
        altoDe: (valor, ancho, estilo) => lienzo.altoDe(valor, ancho, estilo),
        anchoDe: (valor, estilo) => lienzo.anchoDe(valor, estilo),
    };
}

const ALTO_CONTINUACION = 5;

/**
 * A panel's diagram, over as many pages as its branches need: as many to a page as fit at the closest step,
 * four at most, and the first page may hold only the devices above them. `entrada(barra, ramas)` draws, from
 * `desde` under the heading of the first page, what stands above that page's `ramas`, and gives the y where the
 * enclosure begins; it is also drawn on nothing, to measure it. `subtitulo(n, hojas)` heads page n.
 * Gives the number of pages and the page, from 0, of each branch; with the parameter `SoloHojas` it gives them
 * and draws nothing.
 */
export function dibujarPanel(informe, p, ramas, { subtitulo, desde, entrada }) {
    const { lienzo } = informe;
    const nombres = medirNombres(lienzo, ramas);
    const pie = altoCajetin(lienzo, p);
    const cabida = medidasConPaso(nombres, PASO_MINIMO);
    const arranque = (n, deLaHoja, sobre) => {
        const barra = new Hilo(sobre, X.barra, PRINCIPIO_DE_HOJA + (n === 1 ? desde : 1), ABAJO);
        return { barra, arriba: n === 1 ? entrada(barra, deLaHoja) : dibujarContinuacion(barra, n - 1) };
    };
    const paginas = [];
    let resto = ramas;
    do {
        const n = paginas.length + 1;
        const caben = k => {
            const deLaHoja = resto.slice(0, k);
            const { barra } = arranque(n, deLaHoja, sinTinta(lienzo));
            return cabida.total(deLaHoja) <=
                   disponibleDesde(lienzo, barra.y, pie + (k < resto.length ? ALTO_CONTINUACION : 0));
        };
        let k = Math.min(RAMAS_POR_HOJA, resto.length);
        while (k > (n === 1 ? 0 : 1) && !caben(k))
            k -= 1;
        paginas.push(resto.slice(0, k));
        resto = resto.slice(k);
    } while (resto.length > 0);

    const hojas = paginas.length;
    const hojaDe = new Map();
    paginas.forEach((deLaHoja, i) => deLaHoja.forEach(rama => hojaDe.set(rama, i)));
    if (informe.parametros.SoloHojas)
        return { hojas, hojaDe }; // the set only counts them
    const hoja = new Hoja(informe, { titulo: "Esquema unifilar", subtitulo: subtitulo(1, hojas), proyecto: p });
    paginas.forEach((deLaHoja, i) => {
        const n = i + 1;
        if (n > 1)
            hoja.nuevaPagina(subtitulo(n, hojas));
        const { barra, arriba } = arranque(n, deLaHoja, hoja.lienzo);
        const sigue = n < hojas;
        let abajo = deLaHoja.length > 0 || !sigue
            ? dibujarRamas(hoja, barra, deLaHoja, pie + (sigue ? ALTO_CONTINUACION : 0), nombres) : barra.y + 1;
        if (sigue) {
            barra.hasta(abajo + 1, TRAZO.barra).poner(SIMBOLO.flecha);
            rotular(hoja.lienzo, abajo + 1.5, `Continúa en la hoja ${n + 1}`);
            abajo += ALTO_CONTINUACION;
        }
        cerrarEsquema(hoja, p, arriba, abajo);
    });
    return { hojas, hojaDe };
}

function dibujarContinuacion(barra, anterior) {
    rotular(barra.lienzo, barra.y + 3, `Continuación de la hoja ${anterior}`);
    return barra.avanzar(2).poner(SIMBOLO.flecha).avanzar(3, TRAZO.barra).y;
}

function dibujarCabecera(lienzo, y) {
    const letra = con(LETRA.banda, { puntos: 7 });
    const titulos = { PIA: X.calibre, "Línea (mm²)": X.seccion, Cable: X.cable, Receptor: X.receptor };
    for (const [titulo, x] of Object.entries(titulos))
        lienzo.texto(titulo, x, y, 19, 3.6, letra);
    lienzo.texto("kW", X.potencia, y, X.fin - X.potencia, 3.6, con(letra, { alinear: "derecha" }));
    lienzo.linea([X.pia, y + 3.8, X.fin, y + 3.8], TRAZO.filete);
    return y + ALTO_TITULOS;
}

/** `altos` is the room of each of its lines. */
function dibujarRama(hilo, rama, altos) {
    const { lienzo, y } = hilo;
    if (hay(rama.interruptor)) {
        hilo.hasta(X.interruptor).poner(SIMBOLO.interruptor);
        lienzo.texto(cifra(rama.interruptor, "A"), X.interruptor - 1.5, y + 1, 9, 3, CENTRADA);
    }
    if (rama.conDiferencial)
        hilo.hasta(X.diferencial).poner(SIMBOLO.diferencial);
    [rama.nombre].concat(rama.datos).filter(texto).forEach((dato, i) => {
        lienzo.texto(dato, X.diferencial - 3.5, y + 2.1 + 2.9 * i, 21, 2.9, con(CENTRADA, { negrita: i === 0 }));
    });

    const peine = hilo.hasta(X.peine).girar(ABAJO);
    rama.lineas.forEach((linea, i) => {
        if (i > 0)
            peine.avanzar((altos[i - 1] + altos[i]) / 2, TRAZO.barra);
        dibujarLinea(peine.derivar(DERECHA), linea, altos[i]);
    });
}
