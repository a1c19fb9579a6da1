#include "shell/figuras_botoes.h"

#include <QPainter>

#include "shared/localizar.h"
#include "shell/figuras_tema.h"
#include "shared/proceda.h"
#include "shared/variaveis.h"
#include "shared/vizinhos.h"

TBotoes* Botoes = nullptr;
TBotoesGeral* BotoesGeral = nullptr;
TBotoesOficina* BotoesOficina = nullptr;
TBotoesOtica* BotoesOtica = nullptr;

namespace {

QStringList nomes(std::initializer_list<const char*> lista) {
  QStringList r;
  for (const char* n : lista) r << QLatin1String(n);
  return r;
}

// A picture of its own for every slot name: a frame in a colour drawn from
// the name, lighter under the mouse.
QPixmap desenhar(const QString& nome) {
  const size_t h = qHash(nome.left(nome.size() - 1));
  const QColor base = QColor::fromHsv(int(h % 360), 90 + int((h >> 9) % 120), 110 + int((h >> 17) % 100));
  QPixmap figura(32, 32);
  figura.fill(nome.endsWith(QLatin1Char('1')) ? base.lighter(140) : base);
  QPainter pintor(&figura);
  pintor.setPen(base.darker(180));
  pintor.drawRect(0, 0, 31, 31);
  pintor.drawLine(4, 4 + int(h % 24), 27, 4 + int((h >> 5) % 24));
  return figura;
}

// A background of its own for every single picture (they are the screens'
// backgrounds): a pale wash in a colour drawn from the name, lighter at the
// top, so the captions laid over it stay readable when it is stretched.
QPixmap desenharFundo(const QString& nome) {
  const size_t h = qHash(nome);
  const QColor base = QColor::fromHsv(int(h % 360), 40 + int((h >> 9) % 50), 225);
  QPixmap figura(320, 240);
  QPainter pintor(&figura);
  QLinearGradient degrade(0, 0, 0, figura.height());
  degrade.setColorAt(0, base.lighter(112));
  degrade.setColorAt(1, base);
  pintor.fillRect(figura.rect(), degrade);
  return figura;
}

// The register's buttons: the active pair and the optical source of each.
struct ParOtica {
  const char* ativo;
  const char* otica;
};
const ParOtica kCaixaOtica[] = {
    {"BtNumeroSerie", "ImOtSerial"}, {"BtCxHelp", "ImOtHelp"},        {"BtCxProduto", "ImOtProduto"},
    {"BtCliente", "ImOtCliente"},    {"BtCxExcluir", "ImOtExcluir"},  {"BtCxPagar", "ImOtPagar"},
    {"BtTroca", "ImOtTroca"},        {"BtDav", "ImOtDav"},            {"BtVendedor", "ImOtVendedor"},
    {"BtPreVenda", "ImOtPrevenda"},  {"BtCxDesconto", "ImOtDesconto"}, {"BtCxUtil", "ImOtUtil"},
    {"BtPaf", "ImOtPaf"},            {"BtCxSaida", "ImOtSaida"},      {"BtInfo", "ImOtInfo"},
    {"BtCalculadora", "ImOtCalculo"}, {"BtKit", "ImOtKit"},           {"BtGrade", "ImOtMedicao"},
};
const char* const kNiveisBusca[] = {"Binoculo", "Luneta", "Microscopio"};
// Every image button of the register: its active pair (the register's own
// pictures, which the optical skin replaces) and its pair in the "Frente de
// Caixa" set ("ImCx" + button) and in the "Mirel" set ("ImMr" + button).
const char* const kBotoesCaixa[] = {
    "BtCxUtil",     "BtCxExcluir", "BtCxHelp",      "BtPaf",        "BtPreVenda",    "BtTroca",
    "BtCxDesconto", "BtCxSaida",   "BtCxPagar",     "BtDav",        "BtCxProduto",   "BtInfo",
    "BtCliente",    "BtVendedor",  "BtGrade",       "BtCalculadora", "BtKit",        "BtNumeroSerie",
    "BtCapturarOrdemServico",      "btFarmaConsulta"};
// The "Frente de Caixa" set's DAV and pre-sale pictures (PAF edition) and its
// quote and counter pictures (other editions).
const char* const kCaixaDocumentos[] = {"ImCxDav", "ImCxPreVenda", "ImCxOrcamento", "ImCxBalcao"};
// The counter station's button bar.
const char* const kParesBalcao[] = {"ImHelp",     "ImProduto",       "ImCliente",       "ImExcluir",  "ImPagar",
                                     "ImCalcular", "ImDav",           "ImCapOr",         "ImVendedor", "ImCapBalcao",
                                     "ImDesconto", "ImTroca",         "ImVidro",         "Imkit",      "ImSerial",
                                     "ImMedicao",  "ImMovimento",     "ImSaida",         "imFarmaConsulta",
                                     "imFarmaSolicitar"};
const char* const kConjuntos[] = {"Az", "Mv", "Mr", "Lm", "Of", "Ot"};
// The restaurant hall's image buttons (the fast-food and delivery ones too).
const char* const kParesSalao[] = {
    "BtMelvoraImpressao", "BtMelvoraMenuPaf", "BtFastFoodSaida", "BtFastFoodExcluir", "BtFastFoodMenuFiscal",
    "BtFastFoodRelato", "BtFastFoodPagar", "BtFastFoodUtil", "BtFastFoodPreConta", "BtFastFoodObservacaoCozinha",
    "BtFastFoodTransItem", "BtFastFoodTransMesa", "BtDelivery", "BtPreconta", "BtFastFood", "BtReimpressaoCozinha",
    "BtRestaurantePizza", "BtRestauranteSaida", "BtCancelarPedido", "BtRestauranteGarcom", "BtFazendo",
    "BtConcluido", "BtViajando", "BtIncluirDelivery", "BtRestaurantePagar", "BtRestauranteCliente",
    "BtRestauranteProduto", "BtRestauranteUtil", "BtRelatorioRestaurante", "BtObsCozinha", "BtRestauranteDesconto",
    "BtRestauranteCalculadora", "BtTransferenciaItem", "BtTransferenciaMesa", "BtRestauranteExcluir"};

// The shared pictures the workshop replaces with its own of the same name.
const QStringList& compartilhadasOficina() {
  static const QStringList lista = nomes(
      {"Im32Config", "Im32sair", "Im32Incluir", "Im32Excluir", "Im32Cancelar", "Im32Gravar", "Im32Calculadora",
       "Im32Preview", "Im32Editar", "Im32FiltroOn", "Im32FiltroOff", "Im32Help", "Im32Clonar", "Im32Data",
       "Im32Busca", "Im32Limpar", "Im32Siga", "Im32Refresh", "MovBoleto", "MovEtiqueta", "MovProdutos",
       "MovCancelarVenda", "MovVidro", "MovConverter", "MovNfe", "MovXml", "MovHistorico", "MovExpedicao",
       "MovNfse", "MovSerie", "MovAtivo", "MovPagar", "MovTransfere", "MovPisCofins", "MovTessara", "MovClipot",
       "EstBarra", "MovCliente", "MovValidade", "MovCalcular", "MovKit", "MovGrade", "MovPreview",
       "MovFornecedor", "MovEstoque", "EstReferencia", "EstContar", "Im32Importar", "Im32Captura", "Im32Imprimir",
       "Im32Mala", "Im32MailList", "ImAtividade", "Im32Gerar", "Im32Consulta", "Im32Status", "Im32Validar",
       "Im32Inutilizar", "Im32Previa", "Im32GerarXml", "Im32ImportarXml", "Im32Contingencia", "Im32CancelarNF",
       "ImNfeEmail", "ImNfeComplementar", "ImNfeComplementarGerar"});
  return lista;
}

// The login pairs: the shared slot and the workshop's source.
const ParOtica kLoginOficina[] = {{"Bt54SenhaSiga", "SigaSenha"},
                                  {"Bt54SenhaSaida", "BtSaida"},
                                  {"Bt54AzEmail", "BtEmail"},
                                  {"Bt54AzCheck", "BtMudaSenha"},
                                  {"Bt54AzGravar", "BtGravaSenha"}};

// The workshop's equipment kinds: code, register wording, pictures.
const struct {
  const char* codigo;
  const char* dica;
  const char* figura;
} kTiposOficina[] = {
    {"VEICULO", "Cadastro de Veículos", "ImVeiculo"},
    {"IMPRESSORA", "Cadastro de Impressoras", "ImImpressora"},
    {"INFORMATICA", "Cadastro de Equipamentos", "ImInformatica"},
    {"MOTO", "Cadastro de Motos", "ImMoto"},
    {"REFRIGERACAO", "Cadastro de Aparelhos", "ImRefrigeracao"},
    {"CELULAR", "Cadastro de Equipamentos", "ImCelular"},
    {"FAX", "Cadastro de Equipamentos", "ImFax"},
};

}  // namespace

// ---------------------------------------------------------------------------

TLojaFiguras::TLojaFiguras(const QString& nome, QObject* parent) : QObject(parent) { setObjectName(nome); }

TFigura& TLojaFiguras::pronto(const QString& nome, TSlot& slot) const {
  switch (slot.Falta) {
    case Desenho::Feito:
      break;
    case Desenho::DoPar: {
      // The icon theme's picture of the button's meaning, else a drawn one.
      const QPixmap tema = FiguraTema(nome, 32, nome.endsWith(QLatin1Char('1')));
      slot.Figura.Picture = tema.isNull() ? desenhar(objectName() + QLatin1Char('.') + nome) : tema;
      break;
    }
    case Desenho::DeFundo:
      slot.Figura.Picture = desenharFundo(objectName() + QLatin1Char('.') + nome);
      break;
  }
  slot.Falta = Desenho::Feito;
  return slot.Figura;
}

const TFigura& TLojaFiguras::Slot(const QString& nome) const {
  static const TFigura vazia;
  const auto i = m_slots.find(nome);
  return i == m_slots.end() ? vazia : pronto(nome, *i);
}

TFigura& TLojaFiguras::Slot(const QString& nome) { return pronto(nome, m_slots[nome]); }

void TLojaFiguras::Copiar(const QString& destino, const TLojaFiguras& de, const QString& origem) {
  // A deep copy: a later change of the source never reaches this slot.
  Slot(destino).Picture = de.Figura(origem).copy();
}

void TLojaFiguras::CopiarPar(const QString& destino, const TLojaFiguras& de, const QString& origem) {
  for (const char* estado : {"0", "1"})
    Copiar(destino + QLatin1String(estado), de, origem + QLatin1String(estado));
}

void TLojaFiguras::CriarPares(const QStringList& lista) {
  for (const QString& n : lista)
    for (const char* estado : {"0", "1"}) {
      TSlot& slot = m_slots[n + QLatin1String(estado)];
      slot.Figura.Picture = QPixmap();
      slot.Falta = Desenho::DoPar;
    }
}

void TLojaFiguras::CriarFiguras(const QStringList& lista) {
  for (const QString& n : lista) {
    TSlot& slot = m_slots[n];
    slot.Figura.Picture = QPixmap();
    slot.Falta = Desenho::DeFundo;
  }
}

// ---------------------------------------------------------------------------
// TBotoes

const QStringList& TBotoes::BotoesSubMenu() {
  static const QStringList lista = nomes({"DireitoAutoral", "Saida", "Internet", "mestre", "quorel",
                                          "TelefoneVarnel", "Tessara", "Agenda", "Help", "Ponto", "Telefone", "Info"});
  return lista;
}

QString TBotoes::FonteSubMenu(const QString& conjunto, const QString& botao) {
  const QString prefixo = QStringLiteral("Sub") + conjunto;
  if (botao == QLatin1String("DireitoAutoral")) return prefixo + QStringLiteral("Direito");
  if (botao == QLatin1String("quorel"))
    return conjunto == QLatin1String("Mv") ? prefixo + QStringLiteral("DireitoAutoral") : prefixo + QStringLiteral("Quorel");
  return prefixo + botao;
}

TBotoes::TBotoes(QObject* parent) : TLojaFiguras(QStringLiteral("Botoes"), parent) {
  Botoes = this;
  QStringList pares;
  for (const char* botao : kBotoesCaixa)
    for (const char* conjunto : {"", "ImCx", "ImMr"}) pares << QString::fromLatin1(conjunto) + QLatin1String(botao);
  for (const char* documento : kCaixaDocumentos) pares << QLatin1String(documento);
  for (const char* botao : kParesBalcao) pares << QLatin1String(botao);
  for (const char* botao : kParesSalao) pares << QLatin1String(botao);
  for (const char* nivel : kNiveisBusca)
    pares << QStringLiteral("Im") + QLatin1String(nivel) << QStringLiteral("ImCx") + QLatin1String(nivel)
          << QStringLiteral("ImMr") + QLatin1String(nivel);
  pares << QStringLiteral("ImCaixaSenhaSiga") << QStringLiteral("ImCaixaSaida");
  for (const QString& botao : BotoesSubMenu()) {
    pares << QStringLiteral("Bt32Az") + botao;
    for (const char* conjunto : kConjuntos) pares << FonteSubMenu(QLatin1String(conjunto), botao);
  }
  pares.removeDuplicates();
  CriarPares(pares);
  CriarFiguras(nomes({"ImFundoBase", "ImFundoCaixa", "ImFundoMenu"}));
  Vizinhos().Botoes = [](const QString& nome) { return Botoes ? Botoes->Figura(nome) : QPixmap(); };
}

TBotoes::~TBotoes() {
  if (Botoes == this) Botoes = nullptr;
}

void TBotoes::DefinirSubMenuX() {
  const QString sistema = Variaveis ? static_cast<const QString&>(Variaveis->SistemaAtivo) : QString();
  QString conjunto = QStringLiteral("Az");
  bool loginCaixa = false;
  QString niveis = QStringLiteral("ImCx");
  if (sistema == QLatin1String("Frente de Caixa")) {
    loginCaixa = true;
  } else if (sistema == QLatin1String("Melvora")) {
    conjunto = QStringLiteral("Mv");
    loginCaixa = true;
    niveis.clear();
  } else if (sistema == QStringLiteral("Ótica")) {
    conjunto = QStringLiteral("Ot");
    loginCaixa = true;
    niveis.clear();
  } else if (sistema == QLatin1String("Mirel")) {
    conjunto = QStringLiteral("Mr");
    niveis = QStringLiteral("ImMr");
  } else if (sistema == QLatin1String("Lume Negro")) {
    conjunto = QStringLiteral("Lm");
    niveis.clear();
  } else if (sistema == QLatin1String("Oficina")) {
    conjunto = QStringLiteral("Of");
    niveis.clear();
  }
  for (const QString& botao : BotoesSubMenu()) CopiarPar(QStringLiteral("Bt32Az") + botao, *this, FonteSubMenu(conjunto, botao));
  if (loginCaixa && BotoesGeral) {
    BotoesGeral->CopiarPar(QStringLiteral("Bt54SenhaSiga"), *this, QStringLiteral("ImCaixaSenhaSiga"));
    BotoesGeral->CopiarPar(QStringLiteral("Bt54SenhaSaida"), *this, QStringLiteral("ImCaixaSaida"));
  }
  if (!niveis.isEmpty())
    for (const char* nivel : kNiveisBusca)
      CopiarPar(QStringLiteral("Im") + QLatin1String(nivel), *this, niveis + QLatin1String(nivel));
}

// ---------------------------------------------------------------------------
// TBotoesGeral

TBotoesGeral::TBotoesGeral(QObject* parent) : TLojaFiguras(QStringLiteral("BotoesGeral"), parent) {
  BotoesGeral = this;
  QStringList pares = compartilhadasOficina();
  for (const ParOtica& p : kLoginOficina) pares << QLatin1String(p.ativo);
  pares << QStringLiteral("Im32Relatorio");
  CriarPares(pares);
  Vizinhos().BotoesGeral = [](const QString& nome) { return BotoesGeral ? BotoesGeral->Figura(nome) : QPixmap(); };
}

TBotoesGeral::~TBotoesGeral() {
  if (BotoesGeral == this) BotoesGeral = nullptr;
}

// ---------------------------------------------------------------------------
// TBotoesOficina

TBotoesOficina::TBotoesOficina(QObject* parent) : TLojaFiguras(QStringLiteral("BotoesOficina"), parent) {
  BotoesOficina = this;
  QStringList pares = compartilhadasOficina();
  for (const ParOtica& p : kLoginOficina) pares << QLatin1String(p.otica);
  for (const auto& t : kTiposOficina) pares << QLatin1String(t.figura);
  pares << QStringLiteral("ImTipoOficina");
  pares.removeDuplicates();
  CriarPares(pares);
  CriarFiguras(nomes({"FundoOficina"}));
  FormCreate();
}

TBotoesOficina::~TBotoesOficina() {
  if (BotoesOficina == this) BotoesOficina = nullptr;
}

void TBotoesOficina::FormCreate() {
  if (BotoesGeral && Variaveis && Variaveis->NomeModulo == QLatin1String("OFICINA")) {
    for (const ParOtica& p : kLoginOficina) BotoesGeral->CopiarPar(QLatin1String(p.ativo), *this, QLatin1String(p.otica));
    for (const QString& n : compartilhadasOficina()) BotoesGeral->CopiarPar(n, *this, n);
  }
  if (Botoes) Botoes->Copiar(QStringLiteral("ImFundoBase"), *this, QStringLiteral("FundoOficina"));
}

void TBotoesOficina::AssimilaConfigBotaoOficina() {
  QString tipo;
  if (FormProceda)
    LocalizarCampos(QStringLiteral("configoficina"), FormProceda->VarnelRede, QString(), QString(),
                    QStringLiteral("TipoOficina"), QString(), tipo);
  Slot(QStringLiteral("ImTipoOficina1")).Hint = tipo;
  for (const auto& t : kTiposOficina) {
    if (tipo != QLatin1String(t.codigo)) continue;
    Slot(QStringLiteral("ImTipoOficina0")).Hint = QString::fromUtf8(t.dica);
    CopiarPar(QStringLiteral("ImTipoOficina"), *this, QLatin1String(t.figura));
    break;
  }
}

// ---------------------------------------------------------------------------
// TBotoesOtica

TBotoesOtica::TBotoesOtica(QObject* parent) : TLojaFiguras(QStringLiteral("BotoesOtica"), parent) {
  BotoesOtica = this;
  QStringList pares;
  for (const ParOtica& p : kCaixaOtica) pares << QLatin1String(p.otica);
  for (const char* nivel : kNiveisBusca) pares << QStringLiteral("ImOt") + QLatin1String(nivel);
  pares << nomes({"SigaSenha", "Bt54AzEmail", "Bt54AzCheck", "Bt54AzGravar", "ImSair", "ImSiga"});
  pares.removeDuplicates();
  CriarPares(pares);
  CriarFiguras(nomes({"FundoOtica"}));
  FormCreate();
}

TBotoesOtica::~TBotoesOtica() {
  if (BotoesOtica == this) BotoesOtica = nullptr;
}

void TBotoesOtica::FormCreate() {
  if (FormProceda && FormProceda->VersaoEspecial.Text == QLatin1String("PAF")) return;
  ConfiguraOtica();
}

void TBotoesOtica::ConfiguraOtica() {
  if (Botoes) Botoes->Copiar(QStringLiteral("ImFundoBase"), *this, QStringLiteral("FundoOtica"));
  if (BotoesGeral) {
    BotoesGeral->CopiarPar(QStringLiteral("Bt54SenhaSiga"), *this, QStringLiteral("SigaSenha"));
    BotoesGeral->CopiarPar(QStringLiteral("Bt54SenhaSaida"), *this, QStringLiteral("ImOtSaida"));
    for (const char* n : {"Bt54AzEmail", "Bt54AzCheck", "Bt54AzGravar"})
      BotoesGeral->CopiarPar(QLatin1String(n), *this, QLatin1String(n));
  }
  if (Botoes) {
    for (const char* nivel : kNiveisBusca)
      Botoes->CopiarPar(QStringLiteral("Im") + QLatin1String(nivel), *this, QStringLiteral("ImOt") + QLatin1String(nivel));
    for (const ParOtica& p : kCaixaOtica) Botoes->CopiarPar(QLatin1String(p.ativo), *this, QLatin1String(p.otica));
  }
  if (BotoesGeral && Variaveis && Variaveis->NomeModulo == QLatin1String("OTICA")) {
    BotoesGeral->CopiarPar(QStringLiteral("Im32sair"), *this, QStringLiteral("ImSair"));
    BotoesGeral->CopiarPar(QStringLiteral("Im32Siga"), *this, QStringLiteral("ImSiga"));
  }
}
