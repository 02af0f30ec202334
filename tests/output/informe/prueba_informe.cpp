// Informe en PDF del eje de muestra de la guía: cada sección con sus valores, índice y
// páginas, diagramas vectoriales (sin mapas de bits), tablas largas que siguen en otra página.
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EjeMuestra.h"
#include "analysis/Fuerzas.h"
#include "data/CarpetaTemporal.h"
#include "numeros/Numeros.h"
#include "output/ResumenEstatico.h"
#include "draw/VistaRecorrido.h"
#include "draw/VistasExactas.h"
#include "fatigue/CalculoFatiga.h"
#include "fatigue/CurvaSN.h"
#include "output/informe/Informe.h"
#include "proyecto/Dimensionado.h"
#include "soporte/RecorridoPrueba.h"
#include "soporte/EjesPrueba.h"

namespace fs = std::filesystem;

namespace ejes::prueba {
namespace {

std::string Ejecutar(const std::string& orden, int* estado = nullptr) {
  const std::string f = ::testing::TempDir() + "informe_" + std::to_string(getpid());
  const int s = std::system((orden + " >'" + f + "' 2>/dev/null").c_str());
  if (estado) *estado = (s != -1 && WIFEXITED(s)) ? WEXITSTATUS(s) : -1;
  std::ifstream in(f, std::ios::binary);
  std::stringstream t;
  t << in.rdbuf();
  fs::remove(f);
  return t.str();
}

// Texto de las páginas [desde, hasta] (0: todas), sin saltos de línea de maquetación.
std::string TextoPdf(const std::string& pdf, int desde = 0, int hasta = 0) {
  std::string rango = desde ? " -f " + std::to_string(desde) + " -l " + std::to_string(hasta) : "";
  return Ejecutar("pdftotext -layout" + rango + " '" + pdf + "' -");
}

// Líneas del texto partidas en palabras.
std::vector<std::vector<std::string>> Palabras(const std::string& texto) {
  std::vector<std::vector<std::string>> lineas;
  std::istringstream s(texto);
  for (std::string linea; std::getline(s, linea);) {
    std::istringstream l(linea);
    std::vector<std::string> p;
    for (std::string w; l >> w;) p.push_back(w);
    lineas.push_back(p);
  }
  return lineas;
}

int Paginas(const std::string& pdf) {
  for (const auto& l : Palabras(Ejecutar("pdfinfo '" + pdf + "'")))
    if (l.size() == 2 && l[0] == "Pages:") return std::atoi(l[1].c_str());
  return 0;
}

// Página que el índice da a un título: el último número de su línea (0 si no está).
int PaginaEnIndice(const std::string& portada, const std::string& titulo) {
  std::istringstream s(portada);
  for (std::string linea; std::getline(s, linea);) {
    const size_t i = linea.find(titulo);
    if (i == std::string::npos || i < 3 || linea.compare(i - 2, 2, ". ") != 0) continue;
    const size_t fin = linea.find_last_not_of(' ');
    const size_t inicio = linea.find_last_of(' ', fin);
    return std::atoi(linea.substr(inicio + 1, fin - inicio).c_str());
  }
  return 0;
}

// Fracción de píxeles oscuros de una página dibujada a 40 ppp, en gris.
double Tinta(const std::string& pdf, int pagina) {
  const std::string pgm = Ejecutar("pdftoppm -gray -r 40 -f " + std::to_string(pagina) + " -l " +
                                   std::to_string(pagina) + " '" + pdf + "'");
  std::istringstream s(pgm);
  std::string magia;
  int ancho = 0, alto = 0, maximo = 0;
  s >> magia >> ancho >> alto >> maximo;
  s.get();
  if (magia != "P5" || ancho <= 0 || alto <= 0) return -1;
  int oscuros = 0;
  for (int i = 0; i < ancho * alto; ++i) oscuros += static_cast<unsigned char>(s.get()) < 128;
  return static_cast<double>(oscuros) / (ancho * alto);
}

struct Informe : ::testing::Test {
  static void SetUpTestSuite() {
    static int argc = 1;
    static char nombre[] = "prueba";
    static char* argv[] = {nombre, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  }
  CarpetaTemporal carpeta;
  std::string Escribir(const DatosEje& d, const std::string& nombre) {
    const std::string ruta = carpeta.Raiz() + "/" + nombre + ".pdf";
    std::string error;
    EXPECT_TRUE(EscribirInforme(ruta, PrepararInforme(d, nombre, "20/12/2026"), error)) << error;
    return ruta;
  }
};

std::string Campo(float v) { return FormatoCampo(v); }
std::string Dos(double v) { return Formato15(RedondearPar(v, 2)); }

TEST_F(Informe, EjeDeLaGuiaConTodosSusValores) {
  const DatosEje d = generador::EjeDeMuestra();
  const std::string pdf = Escribir(d, "muestra_guia");
  const int n = Paginas(pdf);
  ASSERT_GE(n, 4);
  const std::string texto = TextoPdf(pdf);
  for (const char* prohibido : {"nan", "inf", "NaN"})
    EXPECT_EQ(texto.find(prohibido), std::string::npos) << prohibido;

  // Portada e índice: cada sección con la página donde empieza.
  const std::string portada = TextoPdf(pdf, 1, 1);
  EXPECT_NE(portada.find("Proyecto: muestra_guia"), std::string::npos);
  EXPECT_NE(portada.find("Fecha: 20/12/2026"), std::string::npos);
  EXPECT_NE(portada.find("Página 1 de " + std::to_string(n)), std::string::npos);
  for (const char* s : {"Datos del eje", "Perfil acotado", "Vistas de fuerzas", "Diagramas",
                        "Reacciones de los apoyos"}) {
    const int p = PaginaEnIndice(portada, s);
    ASSERT_GE(p, 1) << s;
    ASSERT_LE(p, n);
    EXPECT_NE(TextoPdf(pdf, p, p).find(s), std::string::npos) << s << " no está en la página " << p;
  }

  // Datos: secciones, huecos, chaveteros con la norma, apoyos, transmisión y elementos.
  DatosEje firmado = d;
  FirmarFuerzasAxiales(firmado);
  std::vector<std::string> esperados = {"Ø50", "Ø30", "hueco Ø12 × 40", "macizo", "Fijo", "Móvil",
                                        "Engranaje helicoidal", "Polea", "Conducido", "Derecha",
                                        "UNE 17102", "1450", Campo(d.momentoTorsor)};
  for (const Seccion& s : d.seccionesExt) esperados.push_back(Campo(s.fin));
  for (const Chavetero& c : d.chaveteros)
    for (float v : {c.x, c.l, c.b, c.t, c.r1}) esperados.push_back(Campo(v));
  for (const ElementoTransmision& e : firmado.elementos)
    for (float v : {e.ft, e.fr, e.fa, e.fp}) esperados.push_back(Campo(v));
  // Resultados: reacciones de los dos planos, mayores de cada diagrama.
  const ContenidoInforme c = PrepararInforme(d, "x", "y");
  for (size_t j = 0; j < d.apoyos.size(); ++j) {
    esperados.push_back(Dos(c.estaticos.reaccionesXY[j]));
    esperados.push_back(Dos(c.estaticos.reaccionesXZ[j]));
    esperados.push_back(Dos(std::hypot(c.estaticos.reaccionesXY[j], c.estaticos.reaccionesXZ[j])));
  }
  for (Plano p : {PLANO_XY, PLANO_XZ, PLANO_TOTAL}) {
    esperados.push_back("Valor mayor: " + Dos(MaximoFlector(c.estaticos, p).valor) + " Kg·mm");
    esperados.push_back("Valor mayor: " + Dos(MaximoCortante(c.estaticos, p).valor) + " Kg");
  }
  esperados.push_back("Valor mayor: " + Dos(MaximoAxil(firmado).valor) + " Kg");
  for (const char* t : {"Momentos Flectores Plano XY", "Momentos Flectores Plano XZ",
                        "Esfuerzos Cortantes Plano XY", "Esfuerzos Cortantes Plano XZ",
                        "Esfuerzos Axiales", "Momentos Torsores", "Reacciones de los Apoyos Plano XZ",
                        "Eje Plano XY", "Eje Plano XZ"})
    esperados.push_back(t);
  for (const std::string& e : esperados) EXPECT_NE(texto.find(e), std::string::npos) << e;
}

// Mapas de bits de una página según pdfimages (las dos líneas de cabecera no cuentan).
int Mapas(const std::string& pdf, int pagina) {
  const std::string p = std::to_string(pagina);
  const std::string l = Ejecutar("pdfimages -f " + p + " -l " + p + " -list '" + pdf + "'");
  return static_cast<int>(std::count(l.begin(), l.end(), '\n')) - 2;
}

// ¿Alguna línea empieza por esas palabras y contiene además la última?
bool HayFila(const std::string& texto, const std::vector<std::string>& inicio, const std::string& otra) {
  for (const auto& l : Palabras(texto)) {
    if (l.size() < inicio.size()) continue;
    if (!std::equal(inicio.begin(), inicio.end(), l.begin())) continue;
    if (std::find(l.begin(), l.end(), otra) != l.end()) return true;
  }
  return false;
}

TEST_F(Informe, ModeloExactoFatigaYRecorridoConSusValores) {
  ContenidoInforme c = PrepararInforme(generador::EjeDeMuestra(), "completo", "20/12/2026");
  ASSERT_TRUE(c.exacto.has_value());
  ASSERT_TRUE(c.exacto->definido) << c.exacto->motivo;
  const TablasFatiga tablas = TablasIncluidas();
  EntradaFatiga e = Sae1045();
  e[CampoFatiga::Distancia] = 180;
  const CalculoFatiga f = CalcularFatiga(e, c.datos, c.estaticos, tablas);
  ASSERT_TRUE(f.aceptado) << f.mensaje;
  c.fatiga = f.resultado;
  e.material = "SAE 1045 (laminado en caliente y normalizado)";
  e[CampoFatiga::EfectosDiversos] = 0.95;  // lo que se dio, aunque el cálculo fuera con 1
  c.entradaFatiga = e;
  c.recomendadaEN = f.recomendadaEN;
  c.recorrido = RecorrerEje(e, c.datos, c.estaticos, tablas);
  ASSERT_TRUE(c.recorrido->aceptado);
  ASSERT_GE(c.recorrido->minimo, 0);

  const std::string pdf = carpeta.Raiz() + "/completo.pdf";
  std::string error;
  ASSERT_TRUE(EscribirInforme(pdf, c, error)) << error;
  const int n = Paginas(pdf);
  const std::string texto = TextoPdf(pdf);
  for (const char* prohibido : {"nan", "NaN"})
    EXPECT_EQ(texto.find(prohibido), std::string::npos) << prohibido;
  std::string sinInfinitas = texto;
  for (size_t i; (i = sinInfinitas.find("infinita")) != std::string::npos;) sinInfinitas.erase(i, 8);
  EXPECT_EQ(sinInfinitas.find("inf"), std::string::npos);

  // Cada sección nueva en el índice, en su página y sin mapas de bits en ella ni en la
  // siguiente (las figuras que pasan de página).
  const std::string portada = TextoPdf(pdf, 1, 1);
  for (const char* s : {"Modelo exacto", "Fatiga de la sección estudiada",
                        "Coeficiente de seguridad a lo largo del eje"}) {
    const int p = PaginaEnIndice(portada, s);
    ASSERT_GE(p, 2) << s;
    ASSERT_LE(p, n);
    EXPECT_NE(TextoPdf(pdf, p, p).find(s), std::string::npos) << s;
    for (int q = p; q <= std::min(p + 1, n); ++q) {
      EXPECT_EQ(Mapas(pdf, q), 0) << "página " << q;
      EXPECT_GT(Tinta(pdf, q), 0.004) << "página " << q;
    }
  }

  // Modelo exacto: reacciones de los dos planos, mayor flecha, giros y velocidad crítica.
  const ResultadoExacto& x = *c.exacto;
  std::vector<std::string> esperados;
  for (size_t j = 0; j < c.datos.apoyos.size(); ++j) {
    esperados.push_back(Dos(x.xy.reacciones[j]));
    esperados.push_back(Dos(x.xz.reacciones[j]));
    esperados.push_back(TextoCifras(x.giroApoyos[j] * 1000));
  }
  esperados.push_back("Mayor flecha (resultante de los dos planos): " +
                      TextoCifras(x.flechaMaxima.valor) + " mm en x = " + Dos(x.flechaMaxima.x) + " mm");
  // El modelo y lo que añade el cortante.
  ASSERT_TRUE(x.material.cortante);
  esperados.push_back("Viga de Timoshenko");
  esperados.push_back("la mayor flecha es un " + Formato15(RedondearPar(x.efectoCortante * 100, 1)) +
                      " % mayor que la de");
  ASSERT_TRUE(x.criticaDefinida);
  esperados.push_back("Primera velocidad crítica de flexión: " +
                      Formato15(RedondearPar(x.velocidadCritica, 0)) + " rpm");
  // Fatiga: factores, tensiones y resultados S-N y E-N de la sección.
  ResultadoFatiga r = f.resultado;
  CalcularSN(r);
  esperados.push_back("Sección estudiada: x = 180 mm");
  // Los datos de los que depende el resultado: material, acabado, temperatura, confiabilidad.
  for (const char* t : {"Datos del cálculo", "SAE 1045 (laminado en caliente y normalizado)",
                        "Acabado superficial", "Pulido", "Temperatura de trabajo (ºC)",
                        "Probabilidad de vida, confiabilidad (%)", "0.95",
                        "Constante de Neuber a (mm)"})
    esperados.push_back(t);
  for (double v : {r.factorKf, r.factorTamano, r.factorConfiabilidad, r.tensionFlexion,
                   r.tensionTorsion, r.limiteFatiga})
    esperados.push_back(TextoCifras(v));
  esperados.push_back(Campo(r.coefSeguridad));
  esperados.push_back(TextoVida(r.vidaInfinitaEN, r.ciclosEN));
  for (const char* t : {"Curva S-N", "Curva E-N", "Resultados S-N", "Resultados E-N"})
    esperados.push_back(t);
  // Recorrido: el mínimo rotulado y cada sección débil en su fila.
  const Recorrido& rec = *c.recorrido;
  esperados.push_back(RotuloMinimo(rec.puntos[static_cast<size_t>(rec.minimo)]) + ".");
  for (const std::string& t : esperados) EXPECT_NE(texto.find(t), std::string::npos) << t;
  ASSERT_FALSE(rec.debiles.empty());
  for (int i : rec.debiles) {
    const PuntoRecorrido& p = rec.puntos[static_cast<size_t>(i)];
    EXPECT_TRUE(HayFila(texto, {Campo(p.x), Palabras(TextoCausa(p.causa))[0][0]}, Campo(p.coefSeguridad)))
        << p.x;
  }
}

// El eje de tres apoyos dimensionado: su capítulo con los límites, cada sección con sus dos
// diámetros y su criterio, la masa y cada límite.
TEST_F(Informe, DimensionadoConSusSeccionesYLimites) {
  ProblemaDimensionado p;
  p.datos = EjeHuecoTresApoyos();
  p.fatiga = Sae1045();
  p.tablasFatiga = TablasIncluidas();
  std::string error;
  ASSERT_TRUE(TablasChaveterosIncluidas(p.tablasChaveteros, error)) << error;
  EntradaDimensionado e;
  e.serie = ValoresSerie(SerieDiametros::R20);
  e.limites.flechaElementos = 0.05;
  e.limites.giroApoyos = 0.001;
  e.limites.margenVelocidadCritica = 1.25;
  e.fijas = {false, false, true, false, false};
  const ResultadoDimensionado r = Dimensionar(p, e);
  ASSERT_TRUE(r.cumple);
  DatosEje propuesto = r.eje;
  ContenidoInforme c = PrepararInforme(propuesto, "dimensionado", "20/12/2026");
  c.dimensionado = ParaInforme(e, r, p.datos);
  const std::string pdf = carpeta.Raiz() + "/dimensionado.pdf";
  ASSERT_TRUE(EscribirInforme(pdf, c, error)) << error;
  const std::string portada = TextoPdf(pdf, 1, 1);
  const int pagina = PaginaEnIndice(portada, "Dimensionado del eje");
  ASSERT_GT(pagina, 0);
  const std::string t = TextoPdf(pdf, pagina, Paginas(pdf));
  EXPECT_NE(t.find("serie R'20"), std::string::npos);
  EXPECT_NE(t.find("giro en cada apoyo hasta 0.001 rad"), std::string::npos);
  const auto lineas = Palabras(t);
  for (size_t i = 0; i < r.diametros.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    bool hallada = false;
    for (const auto& l : lineas)
      hallada = hallada || (l.size() >= 4 && l[0] == n && l[1] == Campo(p.datos.seccionesExt[i].diametro) &&
                            l[3] == Campo(r.diametros[i]));
    EXPECT_TRUE(hallada) << "sección " << n;
  }
  EXPECT_NE(t.find(NombreCriterio(r.limitante[0])), std::string::npos);
  EXPECT_NE(t.find(Dos(r.masaInicial).substr(0, 3)), std::string::npos);
  EXPECT_NE(t.find("Es la combinación más ligera"), std::string::npos);
}

TEST_F(Informe, DibujosVectorialesYPaginasConTinta) {
  const std::string pdf = Escribir(generador::EjeDeMuestra(), "vectorial");
  // Ningún mapa de bits en todo el documento: sólo la cabecera de la lista.
  const std::string imagenes = Ejecutar("pdfimages -list '" + pdf + "'");
  EXPECT_LE(std::count(imagenes.begin(), imagenes.end(), '\n'), 2) << imagenes;
  // Las páginas de dibujos tienen trazos: más tinta que una página sólo de texto escaso.
  const int n = Paginas(pdf);
  for (int p = 2; p <= n; ++p) {
    const std::string t = TextoPdf(pdf, p, p);
    if (t.find("Valor mayor") == std::string::npos) continue;
    EXPECT_GT(Tinta(pdf, p), 0.004) << "página " << p;
  }
}

TEST_F(Informe, TablaLargaSigueEnLaPaginaSiguiente) {
  DatosEje d;
  d.seccionesExt.clear();
  for (int i = 0; i < 70; ++i) d.seccionesExt.push_back({i % 2 ? 40.0f : 36.0f, 10.0f * static_cast<float>(i + 1)});
  d.radiosExt.assign(d.seccionesExt.size(), 1);
  d.apoyos = {{5, 1}, {695, 0}};
  const std::string pdf = Escribir(d, "largo");
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("(continuación)"), std::string::npos);
  // Cada sección tiene su fila: número, inicio y fin (10 ... 700).
  const auto lineas = Palabras(texto);
  for (int i = 1; i <= 70; ++i) {
    bool hay = false;
    for (const auto& l : lineas)
      hay = hay || (l.size() >= 3 && l[0] == std::to_string(i) && l[1] == std::to_string(10 * (i - 1)) &&
                    l[2] == std::to_string(10 * i));
    EXPECT_TRUE(hay) << "falta la sección " << i;
  }
  EXPECT_EQ(texto.find("nan"), std::string::npos);
}

TEST_F(Informe, UnSoloApoyoSinElementosNiNumerosRaros) {
  DatosEje d;
  d.seccionesExt = {{30, 100}};
  d.apoyos = {{50, 1}};
  const std::string pdf = Escribir(d, "un_apoyo");
  const std::string texto = TextoPdf(pdf);
  EXPECT_NE(texto.find("Con un solo apoyo no hay diagramas"), std::string::npos);
  EXPECT_NE(texto.find("Sin elementos de transmisión."), std::string::npos);
  EXPECT_NE(texto.find("Sin chaveteros."), std::string::npos);
  // Sin dos apoyos no hay modelo exacto; sin fatiga, ni su sección ni el recorrido.
  for (const char* s : {"Modelo exacto", "Fatiga de la sección", "Coeficiente de seguridad a lo largo"})
    EXPECT_EQ(texto.find(s), std::string::npos) << s;
  for (const char* prohibido : {"nan", "inf"})
    EXPECT_EQ(texto.find(prohibido), std::string::npos) << prohibido;
}

TEST_F(Informe, ChaveteroFueraDeNormaConSuNota) {
  DatosEje d = generador::EjeDeMuestra();
  const std::string conforme = TextoPdf(Escribir(d, "conforme"));
  EXPECT_NE(conforme.find("Conforme"), std::string::npos);
  EXPECT_EQ(conforme.find("Ver nota"), std::string::npos);
  d.chaveteros[0].b += 2;  // el ancho de la fila siguiente de la norma
  const std::string texto = TextoPdf(Escribir(d, "fuera_de_norma"));
  EXPECT_NE(texto.find("Ver nota"), std::string::npos);
  EXPECT_NE(texto.find("Chavetero 1: La profundidad de este chavetero no se corresponde"),
            std::string::npos)
      << texto;
  EXPECT_EQ(texto.find("desea continuar"), std::string::npos);
}

TEST_F(Informe, RutaImposibleDaUnMotivoYNoDejaFichero) {
  const std::string ruta = carpeta.Raiz() + "/no/existe/informe.pdf";
  std::string error;
  EXPECT_FALSE(EscribirInforme(ruta, PrepararInforme(generador::EjeDeMuestra(), "x", "y"), error));
  EXPECT_NE(error.find("informe"), std::string::npos) << error;
  // En castellano, con lo que hay que comprobar, sin el texto del sistema en inglés.
  EXPECT_NE(error.find("no existe"), std::string::npos) << error;
  EXPECT_EQ(error.find("No such file"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(ruta));
}

// Palabras de cada página con su caja (puntos), de pdftotext -bbox.
struct PalabraPdf {
  int pagina;
  double x1, y1, x2, y2;
  std::string texto;
};
std::vector<PalabraPdf> PalabrasConCaja(const std::string& pdf) {
  std::vector<PalabraPdf> v;
  std::istringstream s(Ejecutar("pdftotext -bbox '" + pdf + "' -"));
  int pagina = 0;
  for (std::string l; std::getline(s, l);) {
    if (l.find("<page ") != std::string::npos) ++pagina;
    PalabraPdf w{pagina, 0, 0, 0, 0, {}};
    if (std::sscanf(l.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">",
                    &w.x1, &w.y1, &w.x2, &w.y2) != 4)
      continue;
    const size_t a = l.find('>') + 1, b = l.rfind("</word>");
    w.texto = l.substr(a, b - a);
    v.push_back(w);
  }
  return v;
}

// Ningún título de apartado se queda solo al pie de una página: debajo de él, en su página,
// hay algo más que el número de página.
TEST_F(Informe, NingunApartadoSoloAlPie) {
  const char* const apartados[] = {
      "Secciones exteriores", "Huecos interiores", "Chaveteros", "Apoyos", "Transmisión",
      "Esfuerzos axiales y momento torsor", "Esfuerzos cortantes", "Momentos flectores",
      "Flecha y giros", "Velocidad crítica", "Datos del cálculo", "Material",
      "Factores del límite de fatiga", "Tensiones en la sección", "Resultados S-N",
      "Resultados E-N", "Secciones más débiles"};
  // El eje de muestra con su primera sección partida en más trozos iguales: cada fila de más
  // en la tabla de secciones corre lo que sigue, y algún título cae cerca del pie.
  int vistos = 0;
  for (int trozos = 1; trozos <= 12; ++trozos) {
    DatosEje d = generador::EjeDeMuestra();
    const Seccion primera = d.seccionesExt[0];
    d.seccionesExt.erase(d.seccionesExt.begin());
    for (int k = trozos; k >= 1; --k)
      d.seccionesExt.insert(d.seccionesExt.begin(), {primera.diametro, primera.fin * static_cast<float>(k) / static_cast<float>(trozos)});
    d.radiosExt.insert(d.radiosExt.begin(), static_cast<size_t>(trozos - 1), 0.0f);
    ContenidoInforme c = PrepararInforme(d, "pies", "20/12/2026");
    EntradaFatiga e = Sae1045();
    e[CampoFatiga::Distancia] = 180;
    const TablasFatiga tablas = TablasIncluidas();
    const CalculoFatiga f = CalcularFatiga(e, c.datos, c.estaticos, tablas);
    ASSERT_TRUE(f.aceptado) << f.mensaje;
    c.fatiga = f.resultado;
    c.entradaFatiga = e;
    c.recorrido = RecorrerEje(e, c.datos, c.estaticos, tablas);
    const std::string pdf = carpeta.Raiz() + "/pies" + std::to_string(trozos) + ".pdf";
    std::string error;
    ASSERT_TRUE(EscribirInforme(pdf, c, error)) << error;
    const std::vector<PalabraPdf> palabras = PalabrasConCaja(pdf);
    for (const char* a : apartados) {
      const std::vector<std::string> titulo = Palabras(a)[0];
      for (size_t i = 0; i + titulo.size() <= palabras.size(); ++i) {
        // El título entero, palabra a palabra en una línea.
        bool es = true;
        for (size_t k = 0; k < titulo.size() && es; ++k)
          es = palabras[i + k].texto == titulo[k] &&
               std::fabs(palabras[i + k].y1 - palabras[i].y1) < 0.5;
        if (!es) continue;
        ++vistos;
        bool debajo = false;
        for (const PalabraPdf& w : palabras)
          if (w.pagina == palabras[i].pagina && w.y1 > palabras[i].y2 + 0.5 &&
              w.texto != "Página" && w.texto != "de" &&
              std::isdigit(static_cast<unsigned char>(w.texto[0])) == 0)
            debajo = true;
        EXPECT_TRUE(debajo) << a << ", página " << palabras[i].pagina << ", " << trozos
                            << " trozos";
      }
    }
  }
  EXPECT_GE(vistos, 10);
}

TEST_F(Informe, NingunRotuloPisaOtro) {
  for (const auto& [nombre, eje] : {std::pair{"muestra", generador::EjeDeMuestra()},
                                    std::pair{"tres", EjeHuecoTresApoyos()},
                                    std::pair{"hueco", EjeHuecoHelicoidal()}}) {
    SCOPED_TRACE(nombre);
    const auto w = PalabrasConCaja(Escribir(eje, nombre));
    ASSERT_GT(w.size(), 100u);
    const double holgura = 0.5;  // puntos: un roce de los bordes no cuenta
    for (size_t i = 0; i < w.size(); ++i)
      for (size_t j = 0; j < i; ++j) {
        const PalabraPdf &a = w[i], &b = w[j];
        if (a.pagina != b.pagina) continue;
        const bool pisa = a.x1 + holgura < b.x2 && b.x1 + holgura < a.x2 &&
                          a.y1 + holgura < b.y2 && b.y1 + holgura < a.y2;
        EXPECT_FALSE(pisa) << "página " << a.pagina << ": [" << a.texto << "] pisa [" << b.texto
                           << "]";
      }
  }
}

}  // namespace
}  // namespace ejes::prueba
