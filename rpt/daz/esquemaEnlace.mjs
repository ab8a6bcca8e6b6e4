// The one-line diagram of a supply line. Its one row has the line and a column for each value of each meter
// position: Tipo0, Seccion0... Comen53. The three templates take turns with the pages, each with its third
// of the positions; the parameters "Hoja" and "Hojas" say which page of how many, when there are more.

import { ABAJO, COLOR, DERECHA, Hilo, Hoja, LETRA, LGA, SIMBOLO, TRAZO, altoCajetinDeLinea, cabeceraDeLinea,
         cajetinDeLinea, cifra, con, enUnaLinea, hay, rotulado, situacionDeContadores, texto, unir } from "kit";

const POR_HOJA = 18;
const POSICIONES = 54;
const ESCALA = 0.8; // of the symbols of a derivation, for 18 of them to fit
const PASO_MAXIMO = 15;

// Where each thing stands across the page, and where the rows begin.
const X = { acometida: 22, rotulos: 30, envolvente: 72, maniobra: 78, barra: 94, fusible: 99, contador: 109,
            finEnvolvente: 120, seccion: 123, iga: 156, diferencial: 176, flecha: 206, kw: 209, suministro: 223 };
const Y = { titulos: 28, envolvente: 34.5, filas: 39, entrada: 92 };
const ANCHO_KW = 10;
const MARGEN = { x: X.envolvente + 1.5, ancho: X.barra - X.envolvente - 3.5 }; // in the enclosure, left of the busbar

const TITULO = con(LETRA.banda, { puntos: 7.5 });
const NEGRITA = con(LETRA.dibujo, { negrita: true });
const NOTA = con(LETRA.dibujo, { puntos: 6, color: COLOR.gris });
const SIMBOLOGIA = [
    [SIMBOLO.fusible, "Fusible"],
    [SIMBOLO.interruptor, "Interruptor de maniobra (IGM)"],
    [SIMBOLO.contadorEnLinea, "Contador"],
    [SIMBOLO.automatico, "Interruptor automático (IGA)"],
    [SIMBOLO.diferencial, "Interruptor diferencial"],
];

/** `tercio` counts from 1: the template's share of the positions. */
export function esquemaDeEnlace(informe, tercio) {
    const linea = informe.fila(1);
    const numero = informe.parametros.Hoja || tercio;
    const hoja = new Hoja(informe, Object.assign({ titulo: "Esquema unifilar de la instalación de enlace" },
        cabeceraDeLinea(informe, linea, `${LGA}, contadores y derivaciones individuales · hoja ${numero}`)));
    if (informe.filas(1).length === 0)
        return hoja.noProcede();

    const contadores = leerContadores(linea, numero - tercio);
    const propios = contadores.filter(contador => contador.tercio === tercio);
    const hojas = informe.parametros.Hojas || contadores.reduce((mayor, contador) => Math.max(mayor, contador.tercio),
                                                                numero);
    const sigue = numero < hojas ? `Sigue en la hoja ${numero + 1}` : "";
    const medidas = medir(hoja, linea, propios.length, numero === 1 ? Y.entrada : Y.filas);
    if (numero === 1)
        dibujarAlimentacion(hoja.lienzo, linea, medidas.entrada);
    else
        dibujarContinuacion(hoja.lienzo, numero, medidas.entrada);
    dibujarTitulos(hoja);
    dibujarCentralizacion(hoja, propios, sigue, medidas);
    dibujarSimbologia(hoja, medidas.fondo);
    cajetinDeLinea(hoja, linea);
}

/** The pitch follows the number of rows. The supply joins the busbar near `altura`, midway between two of them. */
function medir(hoja, linea, filas, altura) {
    const fondo = hoja.fondo - altoCajetinDeLinea(hoja.lienzo, linea) - 2;
    const paso = Math.min(PASO_MAXIMO, (fondo - Y.filas - 7) / Math.max(filas - 1, 1));
    return { fondo, paso, entrada: Y.filas + paso * (Math.floor((altura - Y.filas) / paso) + 0.5) };
}

/** The page of a meter's third is `antes` pages on from the third's own number. */
function leerContadores(linea, antes) {
    const contadores = [];
    for (let i = 0; i < POSICIONES; i++) {
        const valores = ["Tipo", "Seccion", "Potencia", "Iga", "Dif", "Comen"].map(raiz => linea[raiz + i]);
        const [nombre, seccion, kw, iga, diferencial, comentario] = valores;
        if (valores.some(hay))
            contadores.push({ numero: i + 1 + antes * POR_HOJA, tercio: Math.floor(i / POR_HOJA) + 1,
                              nombre: enUnaLinea(nombre), seccion, kw, iga, diferencial, comentario });
    }
    return contadores;
}

/** A name in bold over its data, each on a line of its own. */
function rotular(lienzo, nombre, datos, x, y, ancho) {
    lienzo.texto(nombre, x, y, ancho, 3.6, NEGRITA);
    datos.filter(hay).forEach((dato, i) => lienzo.texto(dato, x, y + 3.6 * (i + 1), ancho, 3.6, LETRA.dibujo));
}

/** From the distribution network to the busbar. */
function dibujarAlimentacion(lienzo, linea, entrada) {
    const ancho = X.envolvente - X.rotulos - 1;
    const hilo = new Hilo(lienzo, X.acometida, Y.titulos + 1, ABAJO);
    rotular(lienzo, "Acometida", [cifra(linea.TensioDAZ, "V")], X.rotulos, hilo.y, ancho);
    hilo.avanzar(3).poner(SIMBOLO.flecha).avanzar(10);

    lienzo.rectangulo(hilo.x - 5, hilo.y - 2.5, 10, 11, TRAZO.envolvente);
    rotular(lienzo, "Caja general de protección", [rotulado("Fusibles de", cifra(linea.CGPInCartiux, "A"))], X.rotulos,
            hilo.y - 0.6, ancho);
    hilo.poner(SIMBOLO.fusible).avanzar(16);

    rotular(lienzo, LGA,
            [cifra(linea.SeccioTotal, "mm²"), linea.TipusCableTotal,
             unir([cifra(linea.LongitutTotal, "m"), rotulado("caída", cifra(linea.CaigudaParcialTotal, "%"))]),
             rotulado("Tubo de Ø", cifra(linea.DiametreTubTotal, "mm"))], X.rotulos, hilo.y - 4, ancho);
    hilo.poner(SIMBOLO.conductores).hasta(entrada).girar(DERECHA).hasta(X.maniobra).poner(SIMBOLO.interruptor)
        .hasta(X.barra).derivar(ABAJO);
    rotular(lienzo, "IGM", [cifra(linea.IGMin, "A"), cifra(linea.PoderTall, "kA")], X.maniobra, entrada + 1.5, 14);
    lienzo.texto(unir([linea.EmplazaContadors, situacionDeContadores(linea)], "\n"), MARGEN.x, Y.envolvente + 1.5,
                 MARGEN.ancho, 16, con(NOTA, { vertical: "arriba" }));
}

function dibujarContinuacion(lienzo, numero, entrada) {
    const hilo = new Hilo(lienzo, X.rotulos, entrada, DERECHA);
    hilo.avanzar(2).poner(SIMBOLO.flecha).hasta(X.barra, TRAZO.barra).derivar(ABAJO);
    rotular(lienzo, `Viene de la hoja ${numero - 1}`, ["Embarrado general"], X.rotulos, entrada - 9, 40);
}

function dibujarTitulos({ lienzo, x, ancho }) {
    const titulos = [["Centralización de contadores", X.envolvente], ["Derivación individual", X.seccion],
                     ["IGA", X.iga], ["Diferencial", X.diferencial], ["Suministro", X.suministro]];
    for (const [titulo, desde] of titulos)
        lienzo.texto(titulo, desde, Y.titulos, x + ancho - desde, 4, TITULO);
    lienzo.texto("kW", X.kw, Y.titulos, ANCHO_KW, 4, con(TITULO, { alinear: "derecha" }));
    lienzo.linea([X.envolvente, Y.titulos + 4.5, x + ancho, Y.titulos + 4.5], TRAZO.filete);
}

/** The busbar in its enclosure, with a derivation for each meter. `sigue` says where it goes on, if it does. */
function dibujarCentralizacion(hoja, contadores, sigue, { fondo, paso, entrada }) {
    const { lienzo } = hoja;
    const barra = new Hilo(lienzo, X.barra, Y.filas, ABAJO, ESCALA);
    contadores.forEach((contador, i) => {
        barra.hasta(Y.filas + i * paso, TRAZO.barra);
        dibujarDerivacion(hoja, barra.derivar(DERECHA), contador);
    });
    barra.hasta(Math.max(barra.y, entrada), TRAZO.barra);
    if (sigue) {
        lienzo.texto(sigue, MARGEN.x, barra.y - 1.5, MARGEN.ancho, 6.5, con(NEGRITA, { puntos: 7 }));
        barra.avanzar(3, TRAZO.barra).poner(SIMBOLO.flecha);
    }
    if (contadores.length === 0)
        lienzo.texto("Sin contadores en esta hoja", X.seccion, Y.filas, 60, 5, con(NOTA, { puntos: 7.5 }));

    const alto = Math.min(fondo, Math.max(barra.y + 7, entrada + 15)) - Y.envolvente;
    lienzo.rectangulo(X.envolvente, Y.envolvente, X.finEnvolvente - X.envolvente, alto, TRAZO.envolvente);
}

function dibujarDerivacion({ lienzo, x, ancho }, hilo, contador) {
    const { y } = hilo;
    const encima = (valor, desde, hasta, letra = LETRA.dibujo) =>
        lienzo.texto(valor, desde, y - 3.7, hasta - desde, 3.4, letra);

    hilo.hasta(X.fusible).poner(SIMBOLO.fusible).hasta(X.contador).poner(SIMBOLO.contadorEnLinea);
    encima(contador.numero, X.contador - 4.5, X.contador - 0.5, con(NOTA, { alinear: "derecha" }));
    encima(cifra(contador.seccion, "mm²"), X.seccion, X.iga - 1);
    hilo.hasta(X.iga).poner(SIMBOLO.automatico);
    encima(cifra(contador.iga, "A"), hilo.x + 0.5, X.diferencial - 1, NEGRITA);
    if (hay(contador.diferencial)) {
        hilo.hasta(X.diferencial).poner(SIMBOLO.diferencial);
        encima(calibreDiferencial(contador.diferencial), hilo.x + 0.5, X.flecha - 1);
    }
    hilo.hasta(X.flecha).poner(SIMBOLO.flecha);

    const comentario = texto(contador.comentario), resto = x + ancho - X.suministro;
    lienzo.texto(cifra(contador.kw), X.kw, y - 2, ANCHO_KW, 4, con(LETRA.dibujo, { alinear: "derecha" }));
    lienzo.texto(contador.nombre, X.suministro, y - 3.4, resto, comentario ? 3.7 : 6.8, NEGRITA);
    lienzo.texto(comentario, X.suministro, y + 0.3, resto, 3.1, NOTA);
}

/** "40/30" is 40 A and 30 mA. Any other form is shown as it was stored. */
function calibreDiferencial(valor) {
    const partes = /^(\d+) *\/ *(\d+)$/.exec(texto(valor));
    return partes ? `${cifra(partes[1], "A")} · ${cifra(partes[2], "mA")}` : valor;
}

function dibujarSimbologia({ lienzo, x }, fondo) {
    const paso = 7.5;
    const arriba = fondo - paso * SIMBOLOGIA.length;
    lienzo.texto("Simbología", x, arriba - 5, 40, 4, TITULO);
    SIMBOLOGIA.forEach(([simbolo, nombre], i) => {
        const y = arriba + paso * (i + 0.5);
        new Hilo(lienzo, x, y, DERECHA, ESCALA).avanzar(2).poner(simbolo).hasta(x + 12);
        lienzo.texto(nombre, X.rotulos, y - 2, 40, 4, con(LETRA.dibujo, { puntos: 7 }));
    });
}
