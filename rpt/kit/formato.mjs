// Stored values as a reader expects them. Whatever is missing gives "".

const BLANCO_FIJO = "\u00a0";
const SISTEMAS = { 230: "230 V", 231: "230 IV", 232: "230 III", 400: "400 V" };

/** The value as a trimmed text. */
export function texto(valor) {
    if (typeof valor === "number")
        return numero(valor, 4);
    return typeof valor === "string" ? valor.trim() : "";
}

/** A name as every table and drawing prints it: its line breaks are blanks, as the document set counts it. */
export function enUnaLinea(valor) {
    return texto(valor).replace(/( *\r?\n *)+/g, " ");
}

/** The number that a value holds, also as a text with a decimal comma; NaN when it holds none. */
export function aNumero(valor) {
    if (typeof valor === "number")
        return valor;
    const escrito = texto(valor);
    return /^-?\d+([,.]\d+)?$/.test(escrito) ? Number(escrito.replace(",", ".")) : NaN;
}

/** False for what the program stores in place of a value not given: Null, a blank or 0. */
export function hay(valor) {
    return texto(valor) !== "" && aNumero(valor) !== 0;
}

/** A yes/no column. */
export function esSi(valor) {
    return valor === -1;
}

/** With a decimal comma and no trailing zeros. A text that is no number, such as "30/300", stays as it is. */
export function numero(valor, decimales = 2) {
    const cantidad = aNumero(valor);
    if (!isFinite(cantidad))
        return typeof valor === "string" ? valor.trim() : "";
    const escala = Math.pow(10, decimales);
    const redondeada = Math.round(Number((cantidad * escala).toPrecision(12))) / escala;
    if (redondeada === 0 && cantidad !== 0 && decimales < 4)
        return numero(cantidad, 4); // a small figure must not read as none
    return String(redondeada).replace(".", ",");
}

/** A figure with its unit, if any; nothing for a value that was not given. */
export function cifra(valor, unidad = "", decimales = 2) {
    return hay(valor) ? unir([numero(valor, decimales), unidad], BLANCO_FIJO) : "";
}

/** The same, but a 0 that the data gives, such as a sum over none, is printed as 0 and not left blank. */
export function cifraOCero(valor, unidad = "", decimales = 2) {
    return texto(valor) === "" || !isFinite(aNumero(valor)) ? "" : unir([numero(valor, decimales), unidad], BLANCO_FIJO);
}

/** "12.500,00 €". */
export function euros(valor) {
    const cantidad = aNumero(valor);
    if (!cantidad)
        return "";
    return cantidad.toFixed(2).replace(".", ",").replace(/(\d)(?=(\d{3})+,)/g, "$1.") + BLANCO_FIJO + "€";
}

/** Joins the parts that are not blank. */
export function unir(partes, separador = " · ") {
    return partes.map(texto).filter(parte => parte !== "").join(separador);
}

/** The value behind its label; nothing when there is no value. */
export function rotulado(rotulo, valor) {
    return texto(valor) && `${rotulo} ${texto(valor)}`;
}

/** "a, b y c". */
export function enumerar(partes) {
    return unir([unir(partes.slice(0, -1), ", "), partes[partes.length - 1]], " y ");
}

/** "dd/mm/yyyy", also from a date stored year first or with a time. */
export function fecha(valor) {
    const dia = texto(valor).split(/[ T]/)[0];
    return /^\d{4}-/.test(dia) ? dia.split("-").reverse().join("/") : dia;
}

/** The voltage system that a differential's code stands for: 232 is "230 III". */
export function sistema(codigo) {
    return SISTEMAS[codigo] || "";
}

/** A main-panel line stores its cable with the rating of its differential's switch: "CU;40". */
export function cableEInterruptor(valor) {
    const partes = /^(.*);(\d*)$/.exec(texto(valor));
    return partes ? { cable: partes[1], interruptor: partes[2] } : { cable: texto(valor), interruptor: "" };
}
