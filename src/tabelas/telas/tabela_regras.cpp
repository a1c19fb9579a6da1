#include "tabelas/telas/tabela_regras.h"

#include <QDateTime>
#include <QSet>
#include <functional>
#include <map>
#include <set>

#include "shared/mensagem.h"
#include "shared/proceda.h"
#include "shared/rotinas_data.h"
#include "shared/rotinas_numero.h"
#include "shared/rotinas_texto.h"
#include "shared/rotinas_validacao.h"
#include "tabelas/dados/gravacao_tabela.h"
#include "tabelas/regras/campos_tabelas.h"
#include "tabelas/telas/tabela.h"

namespace {

using NumRegras = RotinasNumero;
using Campo = TConsultaTabela::TRegrasCampo;

QString apelidoRegras() { return FormProceda ? FormProceda->ApelidoUsuario.Text : QString(); }

// The first `retorno` of the rows of a network table holding the values;
// null when none (also when the lookup failed).
QString buscarRegras(const QString& tabela, const QString& retorno, const QStringList& colunas,
                     const QStringList& valores) {
  if (!FormProceda) return QString();
  try {
    return TGravacaoTabela(FormProceda->VarnelRede, true).Primeiro(tabela, retorno, colunas, valores);
  } catch (const ErroBanco&) {
    return QString();
  }
}

// Shows a field's refusal with its column selected; `parar` ends the
// operation.
void recusarCampoRegras(TConsultaTabela& q, const QString& campo, const QString& mensagem, bool parar,
                        const QString& tipo = QStringLiteral("OK")) {
  if (q.Janela)
    q.Janela->Recusar(q, campo, mensagem, tipo);
  else
    MostrarMensagem(mensagem, kAtencao, tipo);
  if (parar) throw EAbort{};
}

QString valorRegras(double v) { return v > 0 ? NumRegras::TextoAgrupado(v, 2, 15) : QString(); }

// --- the shared rules of the fields --------------------------------------------------

void definirPelaRegra(TConsultaTabela& q, const QString& coluna, RegraCampo regra, const QString& texto) {
  const TCampoTabela* campo = q.Campo(coluna);
  if (!campo) return;
  const TValorCampoTabela v = AplicarRegraCampo(regra, texto, campo->Rotulo, campo->Lista, apelidoRegras());
  if (v.Aceito) {
    q.GuardarTexto(coluna, v.Valor);
    return;
  }
  if (v.Esvaziar) {
    q.GuardarTexto(coluna, QString());
    recusarCampoRegras(q, coluna, v.Mensagem, v.Interromper);
    return;
  }
  // A blank refused keeps the value and goes on; the greyed fields are told in yellow.
  if (regra == RegraCampo::SomenteLeitura) {
    MostrarMensagem(v.Mensagem, kAtencao, QStringLiteral("OK"), 0, CorMensagem::Amarelo);
    throw EAbort{};
  }
  recusarCampoRegras(q, coluna, v.Mensagem, regra != RegraCampo::BrancoNao);
}

void regrasDosCampos(TTabela& t) {
  for (const auto& [consulta, coluna] : CamposComRegra()) {
    const RegraCampo regra = RegraDoCampo(consulta, coluna);
    t.Regras(consulta).Campos[coluna].AoDefinirTexto = [coluna = coluna, regra](TConsultaTabela& q,
                                                                              const QString& texto) {
      definirPelaRegra(q, coluna, regra, texto);
    };
  }
}

// --- the rules of single fields --------------------------------------------------------

Campo& campoRegras(TTabela& t, const char* consulta, const char* coluna) {
  return t.Regras(QLatin1String(consulta)).Campos[QString::fromLatin1(coluna).toLower()];
}

// The stock cost of a product's row: its cost, else its purchase price,
// else its sale price (the first three fields of `c`).
double custoDaLinhaRegras(const TConsulta& c) {
  for (int i = 0; i < 3; ++i)
    if (c.Fields(i).AsFloat() > 0) return c.Fields(i).AsFloat();
  return 0;
}

// The stock cost of a raw material: its cost, else its purchase price, else its sale price.
double custoDoEstoqueRegras(const QString& empresa, const QString& codigo, QString* descricao = nullptr) {
  if (!FormProceda) return 0;
  try {
    TConsulta c(&FormProceda->VarnelRede);
    c.SetSQL(QStringLiteral("select precocusto,precocompra,precovenda,descricao from estoque where empresa=:e and "
                            "codigo=:c limit 1"));
    c.ParamByName(QStringLiteral("e")) = empresa;
    c.ParamByName(QStringLiteral("c")) = codigo;
    c.Open();
    if (c.Eof()) return 0;
    if (descricao) *descricao = c.Fields(3).AsString();
    return custoDaLinhaRegras(c);
  } catch (const ErroBanco&) {
  }
  return 0;
}

QString empresaBaixaRegras(const TConsultaTabela& q) {
  const QString baixa = q.Texto(QStringLiteral("empresabaixa"));
  return RotinasTexto::TiraEspacos(baixa).isEmpty() ? q.Texto(QStringLiteral("empresa")) : baixa;
}

void regrasDeCampoUnico(TTabela& t) {
  campoRegras(t, "Bomba", "nome").AoDefinirTexto = [](TConsultaTabela& q, const QString& texto) {
    const QString nome = NomeDoBico(texto);
    if (nome.isNull()) {
      q.GuardarTexto(QStringLiteral("nome"), QString());
      recusarCampoRegras(q, QStringLiteral("nome"), apelidoRegras() + QStringLiteral(", só é permitido utilização de números !!!"),
                         true);
    }
    q.GuardarTexto(QStringLiteral("nome"), nome);
  };
  // A kit line has either a fixed value or a price type.
  campoRegras(t, "Kit", "VALOR").AoDefinirTexto = [](TConsultaTabela& q, const QString& texto) {
    q.GuardarTexto(QStringLiteral("VALOR"),
                   texto.isEmpty() ? QString() : RotinasNumero::TextoGeral(RotinasNumero::TextoParaValor(texto)));
  };
  campoRegras(t, "Kit", "VALOR").AoValidar = [](TConsultaTabela& q) {
    if (RotinasNumero::TextoParaValor(q.Texto(QStringLiteral("VALOR"))) > 0 && !q.Texto(QStringLiteral("tipopreco")).isEmpty())
      q.GuardarTexto(QStringLiteral("tipopreco"), QString());
  };
  campoRegras(t, "Kit", "tipopreco").AoValidar = [](TConsultaTabela& q) {
    if (!q.Texto(QStringLiteral("tipopreco")).isEmpty() && !q.Texto(QStringLiteral("VALOR")).isEmpty())
      q.GuardarTexto(QStringLiteral("VALOR"), QString());
  };
  campoRegras(t, "Kit", "CODIGOPRODUTO").AoValidar = [](TConsultaTabela& q) {
    const TCampoTabela* empresa = q.Campo(QStringLiteral("empresa"));
    if (!q.Texto(QStringLiteral("CODIGOPRODUTO")).isEmpty() && empresa && empresa->Visivel &&
        q.Texto(QStringLiteral("empresa")).isEmpty())
      recusarCampoRegras(q, QStringLiteral("empresa"), apelidoRegras() + QStringLiteral(", defina primeiro qual a empresa !!!"),
                         true, QStringLiteral("ERRO"));
  };
  campoRegras(t, "KitPrima", "CODIGOPRODUTO").AoValidar = [](TConsultaTabela& q) {
    const QString codigo = q.Texto(QStringLiteral("CODIGOPRODUTO"));
    if (codigo.isEmpty()) return;
    if (!buscarRegras(QStringLiteral("kitprima"), QStringLiteral("recno"), {QStringLiteral("empresa"), QStringLiteral("codigoproduto")},
                      {q.Texto(QStringLiteral("EMPRESA")), codigo})
             .isNull()) {
      q.GuardarTexto(QStringLiteral("CODIGOPRODUTO"), QString());
      recusarCampoRegras(q, QStringLiteral("CODIGOPRODUTO"),
                         apelidoRegras() + QStringLiteral(", já existe um kit pra esse código de produto verifique !!!"), true,
                         QStringLiteral("ERRO"));
    }
  };
  // A raw-material line's cost follows its quantity and its material.
  campoRegras(t, "AuxkitPrima", "qtde").AoDefinirTexto = [](TConsultaTabela& q, const QString& texto) {
    const double quantidade = RotinasNumero::TextoParaValor(texto);
    if (!(quantidade > 0))
      recusarCampoRegras(q, QStringLiteral("qtde"), apelidoRegras() + QStringLiteral(" quantidade tem que ser maior que zero !!!"),
                         true);
    const double custo = custoDoEstoqueRegras(empresaBaixaRegras(q), q.Texto(QStringLiteral("codigo")));
    q.GuardarTexto(QStringLiteral("precocusto"), RotinasNumero::TextoGeral(quantidade * custo));
    q.GuardarTexto(QStringLiteral("qtde"), texto);
  };
  for (const char* coluna : {"codigo", "empresabaixa"})
    campoRegras(t, "AuxkitPrima", coluna).AoValidar = [](TConsultaTabela& q) {
      const double quantidade = RotinasNumero::TextoParaValor(q.Texto(QStringLiteral("qtde")));
      if (q.Texto(QStringLiteral("codigo")).isEmpty() || !(quantidade > 0)) return;
      QString custo;
      if (FormProceda) custo = buscarRegras(QStringLiteral("estoque"), QStringLiteral("precocusto"),
                                            {QStringLiteral("empresa"), QStringLiteral("codigo")},
                                            {empresaBaixaRegras(q), q.Texto(QStringLiteral("codigo"))});
      q.GuardarTexto(QStringLiteral("precocusto"),
                     RotinasNumero::TextoGeral(quantidade * custo.replace(QLatin1Char('.'), QLatin1Char(',')).toDouble()));
    };
  campoRegras(t, "ConvenioUs", "PLANOSAUDE").AoValidar = [](TConsultaTabela& q) {
    const QString plano = q.Texto(QStringLiteral("PLANOSAUDE"));
    if (plano.isEmpty()) return;
    const QString outra = buscarRegras(QStringLiteral("convenious"), QStringLiteral("recno"), {QStringLiteral("planosaude")}, {plano});
    if (!outra.isNull() && outra != QString::number(q.Recno()))
      recusarCampoRegras(q, QStringLiteral("PLANOSAUDE"),
                         apelidoRegras() + QStringLiteral(", Nome de Convênio ja Existe nesta Tabela, Impossível Duplicar !!!"), true);
    if (buscarRegras(QStringLiteral("convenio"), QStringLiteral("recno"), {QStringLiteral("planosaude")}, {plano}).isNull()) {
      q.GuardarTexto(QStringLiteral("PLANOSAUDE"), QString());
      recusarCampoRegras(q, QStringLiteral("PLANOSAUDE"), apelidoRegras() + QStringLiteral(", Nome de Convênio não Existe !!!"), true);
    }
  };
  campoRegras(t, "Convenio", "INDICERELACIONADO").AoValidar = [](TConsultaTabela& q) {
    const QString indice = q.Texto(QStringLiteral("INDICERELACIONADO"));
    if (indice.isEmpty() ||
        !buscarRegras(QStringLiteral("convenious"), QStringLiteral("recno"), {QStringLiteral("planosaude")}, {indice}).isNull())
      return;
    q.GuardarTexto(QStringLiteral("INDICERELACIONADO"), QString());
    recusarCampoRegras(q, QStringLiteral("INDICERELACIONADO"),
                       apelidoRegras() + QStringLiteral(", Índice [ ") + indice + QStringLiteral(" ] não existe Verifique !!!"), true);
  };
  campoRegras(t, "Convenio", "TABELAPROCEDIMENTO").AoValidar = [](TConsultaTabela& q) {
    const QString tabela = q.Texto(QStringLiteral("TABELAPROCEDIMENTO"));
    if (tabela.isEmpty() ||
        !buscarRegras(QStringLiteral("procede"), QStringLiteral("recno"), {QStringLiteral("planosaude")}, {tabela}).isNull())
      return;
    q.GuardarTexto(QStringLiteral("TABELAPROCEDIMENTO"), QString());
    recusarCampoRegras(q, QStringLiteral("TABELAPROCEDIMENTO"),
                       apelidoRegras() + QStringLiteral(", convênio não tem tabela de procedimento associada Verifique !!!"), true);
  };
  campoRegras(t, "CliDesc", "fantasia").AoValidar = [](TConsultaTabela& q) {
    const QString nome = q.Texto(QStringLiteral("fantasia"));
    if (nome.isEmpty() ||
        buscarRegras(QStringLiteral("clidesc"), QStringLiteral("recno"), {QStringLiteral("fantasia")}, {nome}).isNull())
      return;
    q.GuardarTexto(QStringLiteral("fantasia"), QString());
    recusarCampoRegras(q, QStringLiteral("fantasia"), apelidoRegras() + QStringLiteral(", cliente já Cadastrado !!!"), true);
  };
  campoRegras(t, "Sint60A", "EMPRESA").AoValidar = [](TConsultaTabela& q) {
    const QString empresa = q.Texto(QStringLiteral("EMPRESA"));
    if (empresa.isEmpty()) return;
    const QStringList chave = {QStringLiteral("descricao")};
    if (buscarRegras(QStringLiteral("empresa"), QStringLiteral("recno"), chave, {empresa}).isNull()) return;
    q.GuardarTexto(QStringLiteral("NUMEROSERIE"), buscarRegras(QStringLiteral("empresa"), QStringLiteral("serial"), chave, {empresa}));
    q.GuardarTexto(QStringLiteral("NUMEROSEQUENCIAL"),
                   buscarRegras(QStringLiteral("empresa"), QStringLiteral("NumeroSequencial"), chave, {empresa}));
  };
  campoRegras(t, "PrefeituraCadastro", "cargo").AoValidar = [](TConsultaTabela& q) {
    const QString cargo = q.Texto(QStringLiteral("cargo"));
    if (cargo.isEmpty()) return;
    const QString descricao =
        buscarRegras(QStringLiteral("prefeituracargo"), QStringLiteral("descricao"), {QStringLiteral("codigo")}, {cargo});
    if (!descricao.isNull()) {
      q.GuardarTexto(QStringLiteral("descricaocargo"), descricao);
      return;
    }
    MostrarMensagem(apelidoRegras() + QStringLiteral(", código de cargo não encontrado !!!"), kAtencao, QStringLiteral("OK"));
    q.GuardarTexto(QStringLiteral("cargo"), QString());
  };
  campoRegras(t, "curriculo", "id_situacao").AoValidar = [](TConsultaTabela& q) {
    q.GuardarTexto(QStringLiteral("emailenviado"), QStringLiteral("T"));
  };
  // PIS and COFINS: exempt, or an amount, or a rate.
  campoRegras(t, "TribPisCofins", "isento").AoValidar = [](TConsultaTabela& q) {
    if (q.Texto(QStringLiteral("isento")) != QLatin1String("S")) return;
    for (const char* c : {"aliquotapis", "valorpis", "aliquotacofins", "valorcofins"}) q.GuardarTexto(QLatin1String(c), QString());
  };
  const std::pair<const char*, const char*> excluem[] = {
      {"valorpis", "aliquotapis"}, {"aliquotapis", "valorpis"}, {"valorcofins", "aliquotacofins"}, {"aliquotacofins", "valorcofins"}};
  for (const auto& [coluna, outra] : excluem)
    campoRegras(t, "TribPisCofins", coluna).AoValidar = [coluna = QString::fromLatin1(coluna),
                                                         outra = QString::fromLatin1(outra)](TConsultaTabela& q) {
      if (q.Texto(coluna).isEmpty()) return;
      if (q.Texto(QStringLiteral("isento")) != QLatin1String("N")) q.GuardarTexto(QStringLiteral("isento"), QStringLiteral("N"));
      if (!q.Texto(outra).isEmpty()) q.GuardarTexto(outra, QString());
    };
  // Switching an account off or on is a right of its own.
  campoRegras(t, "conta", "ativa").AoValidar = [](TConsultaTabela& q) {
    if (!FormProceda || q.Recno() == 0 || FormProceda->TemDireito(QStringLiteral("cpralterardesativarconta"))) return;
    const QString gravada =
        buscarRegras(QStringLiteral("conta"), QStringLiteral("ativa"), {QStringLiteral("recno")}, {QString::number(q.Recno())});
    if (!gravada.isNull() && gravada != q.Texto(QStringLiteral("ativa")))
      recusarCampoRegras(q, QStringLiteral("ativa"), apelidoRegras() + QStringLiteral(" você não tem direito a alterar esse campo !!!"),
                         true);
  };
}

// --- checks of the rows that show their own messages ---------------------------------

void regrasDeLinhaComMensagem(TTabela& t) {
  t.Regras(QStringLiteral("Contat")).AntesGravar.push_back([](TConsultaTabela& q) {
    const QString email = q.Texto(QStringLiteral("email"));
    // The routine told why.
    if (!email.isEmpty() && !RotinasValidacao::ValidarEmail(email)) throw EAbort{};
  });
  t.Regras(QStringLiteral("Atividad")).AntesGravar.push_back([](TConsultaTabela& q) {
    if (RotinasValidacao::ValidarCaracteres(q.Texto(QStringLiteral("ATIVIDADE")), QStringLiteral("'"))) throw EAbort{};
  });
}

// --- after a save --------------------------------------------------------------------------

void regrasDepoisDeGravar(TTabela& t) {
  // A raw-material line saved or removed: lines without a material go, and
  // the product's kit costs what its lines cost.
  t.Regras(QStringLiteral("AuxkitPrima")).Gravado.push_back([&t](TConsultaTabela& q) {
    if (!FormProceda || !q.Conexao) return;
    TConsultaTabela* kit = t.Criada(QStringLiteral("KitPrima"));
    TGravacaoTabela gravacao(*q.Conexao, q.Rede);
    gravacao.ExcluirVazias(QStringLiteral("kitprima"), QStringLiteral("codigo"));
    if (!kit || !kit->Ativa() || kit->Linha() < 0) return;
    const qint64 recno = kit->Recno();
    const double custo = gravacao.Somar(QStringLiteral("kitprima"), QStringLiteral("precocusto"),
                                        {QStringLiteral("empresa"), QStringLiteral("codigoproduto")},
                                        {kit->Texto(QStringLiteral("EMPRESA")), kit->Texto(QStringLiteral("CODIGOPRODUTO"))});
    // Kept where the table has the column (the grid shows it calculated otherwise).
    if (gravacao.ExisteColuna(QStringLiteral("kitprima"), QStringLiteral("custo")))
      gravacao.AtualizarOnde(QStringLiteral("kitprima"), {{QStringLiteral("custo"), custo}}, {{QStringLiteral("recno"), recno}});
    kit->Atualizar();
    kit->Localizar(QStringLiteral("recno"), QString::number(recno));
  });
  // A kit saved shows its raw materials again.
  t.Regras(QStringLiteral("KitPrima")).Gravado.push_back([&t](TConsultaTabela& q) { t.Scroll(&q, q.Janela); });
  // An activity's schedule of the automatic users follows it.
  t.Regras(QStringLiteral("IcAtividade")).Gravado.push_back([](TConsultaTabela& q) {
    if (!q.Conexao) return;
    TGravacaoTabela gravacao(*q.Conexao, q.Rede);
    if (!gravacao.ExisteTabela(QStringLiteral("kelvarperfil"))) return;
    gravacao.AtualizarOnde(QStringLiteral("kelvarperfil"),
                           {{QStringLiteral("periodicidade"), q.Texto(QStringLiteral("periodicidade"))},
                            {QStringLiteral("ativo"), q.Texto(QStringLiteral("ativo"))}},
                           {{QStringLiteral("nomeatividade"), q.Texto(QStringLiteral("nomeatividade"))}});
  });
  // The exams renamed among themselves are read again.
  t.Regras(QStringLiteral("ExameSa")).Gravado.push_back([&t](TConsultaTabela& q) {
    if (!t.ValorAnterior.isEmpty() && t.ValorAnterior != q.Texto(QStringLiteral("EXAME"))) q.Atualizar();
  });
}

// --- calculated columns ------------------------------------------------------------------

QString textoRegras(const TConsultaTabela& q, const char* coluna) { return q.Texto(QLatin1String(coluna)); }

bool positivoRegras(const TConsultaTabela& q, const char* coluna) {
  return RotinasNumero::TextoParaInteiro(textoRegras(q, coluna)) > 0;
}

// A column filled from a lookup by record number, when the row names one.
void porRecnoRegras(TConsultaTabela& q, const char* id, const char* campo, const char* tabela, const char* coluna) {
  if (positivoRegras(q, id))
    q.DefinirCalculado(QLatin1String(campo), buscarRegras(QLatin1String(tabela), QLatin1String(coluna),
                                                          {QStringLiteral("recno")}, {textoRegras(q, id)}));
}

// What a query's calculated columns read once for all the rows it shows,
// kept until its rows change (read again, a row changed, added or
// removed) or it goes.
template <class T>
struct TCacheConsulta {
  bool Lido = false;
  T Dados;
  int Observador = 0;
};
template <class T>
std::map<const TConsultaTabela*, TCacheConsulta<T>>& cachesRegras() {
  static std::map<const TConsultaTabela*, TCacheConsulta<T>> caches;
  return caches;
}
// The cache of `q`, read by `ler` when it is not (a failed read leaves it
// empty until the rows change).
template <class T>
T& cacheRegras(TConsultaTabela& q, const std::function<void(T&)>& ler) {
  auto& caches = cachesRegras<T>();
  auto it = caches.find(&q);
  if (it == caches.end()) {
    it = caches.emplace(&q, TCacheConsulta<T>{}).first;
    TConsultaTabela* consulta = &q;
    it->second.Observador = q.Observar([consulta](TConsultaTabela::Mudanca m, int) {
      auto& todos = cachesRegras<T>();
      if (m == TConsultaTabela::Mudanca::Destruida) {
        todos.erase(consulta);
        return;
      }
      if (m == TConsultaTabela::Mudanca::Atual || m == TConsultaTabela::Mudanca::Estado) return;
      if (auto c = todos.find(consulta); c != todos.end()) {
        c->second.Lido = false;
        c->second.Dados = T{};
      }
    });
  }
  TCacheConsulta<T>& cache = it->second;
  if (!cache.Lido && FormProceda && q.Conexao) {
    cache.Lido = true;
    try {
      ler(cache.Dados);
    } catch (const ErroBanco&) {
    }
  }
  return cache.Dados;
}

// The raw-material kits' product figures, read once for all the rows the
// query shows (a kit's products and the sum of their lines' costs).
struct TFigurasKit {
  QString Descricao;
  double Venda = 0, Promocao = 0, Revenda = 0, Custo = 0;
  bool Produto = false;
};
using TCacheKit = std::map<std::pair<QString, QString>, TFigurasKit>;

TCacheKit& cacheKitRegras(TConsultaTabela& q) {
  return cacheRegras<TCacheKit>(q, [&q](TCacheKit& figuras) {
    TConsulta c(q.Conexao);
    c.SetSQL(QStringLiteral("select k.empresa,k.codigoproduto,e.descricao,e.precovenda,e.precopromocao,e.precorevenda,"
                            "s.custo,e.recno from (select distinct empresa,codigoproduto from (") +
             q.SqlAberto() +
             QStringLiteral(") x) k left join estoque e on e.empresa=k.empresa and e.codigo=k.codigoproduto left join "
                            "(select empresa,codigoproduto,sum(precocusto) custo from kitprima group by "
                            "empresa,codigoproduto) s on s.empresa=k.empresa and s.codigoproduto=k.codigoproduto"));
    c.Open();
    for (; !c.Eof(); c.Next()) {
      TFigurasKit& f = figuras[{c.Fields(0).AsString(), c.Fields(1).AsString()}];
      if (f.Produto) continue;
      f.Produto = !c.Fields(7).AsString().isEmpty();
      f.Descricao = c.Fields(2).AsString();
      f.Venda = c.Fields(3).AsFloat();
      f.Promocao = c.Fields(4).AsFloat();
      f.Revenda = c.Fields(5).AsFloat();
      f.Custo = c.Fields(6).AsFloat();
    }
  });
}

// The products of a kit's raw-material lines (the company that gives the
// material out and its code), read once for all the lines the query shows:
// each product's first row, as a lookup by company and code finds it. A
// key is compared as the server compares it: letters in either case, the
// spaces at its end left out.
using TChaveMateria = std::pair<QString, QString>;
TChaveMateria chaveMateriaRegras(const QString& empresa, const QString& codigo) {
  const auto chave = [](QString t) {
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t.toUpper();
  };
  return {chave(empresa), chave(codigo)};
}
struct TMateriasPrimas {
  struct Produto {
    QString Descricao;
    double Custo = 0;
  };
  std::map<TChaveMateria, Produto> Produtos;
  std::set<TChaveMateria> Lidas;  // what the read covered, found or not
};


TMateriasPrimas& materiasRegras(TConsultaTabela& q) {
  return cacheRegras<TMateriasPrimas>(q, [&q](TMateriasPrimas& m) {
    const int iEmpresa = q.IndiceCampo(QStringLiteral("empresa")), iBaixa = q.IndiceCampo(QStringLiteral("empresabaixa")),
              iCodigo = q.IndiceCampo(QStringLiteral("codigo"));
    QStringList codigos;
    QSet<QString> vistos;
    for (int l = 0; l < q.Quantidade(); ++l) {
      const QString codigo = q.TextoNaLinha(l, iCodigo);
      if (codigo.isEmpty()) continue;
      const QString baixa = q.TextoNaLinha(l, iBaixa);
      m.Lidas.insert(chaveMateriaRegras(
          RotinasTexto::TiraEspacos(baixa).isEmpty() ? q.TextoNaLinha(l, iEmpresa) : baixa, codigo));
      if (!vistos.contains(codigo)) {
        vistos.insert(codigo);
        codigos << TextoSql(codigo);
      }
    }
    if (codigos.isEmpty()) return;
    TConsulta c(&FormProceda->VarnelRede);
    c.SetSQL(QStringLiteral("select precocusto,precocompra,precovenda,descricao,empresa,codigo from estoque where "
                            "codigo in (") +
             codigos.join(QLatin1Char(',')) + QStringLiteral(") order by recno"));
    c.Open();
    for (; !c.Eof(); c.Next()) {
      const TChaveMateria chave = chaveMateriaRegras(c.Fields(4).AsString(), c.Fields(5).AsString());
      if (!m.Lidas.count(chave) || m.Produtos.count(chave)) continue;
      m.Produtos.emplace(chave, TMateriasPrimas::Produto{c.Fields(3).AsString(), custoDaLinhaRegras(c)});
    }
  });
}

void calcularKitPrima(TConsultaTabela& q) {
  const TCacheKit& cache = cacheKitRegras(q);
  const auto it = cache.find({textoRegras(q, "EMPRESA"), textoRegras(q, "CODIGOPRODUTO")});
  if (it == cache.end() || !it->second.Produto) return;
  const TFigurasKit& f = it->second;
  q.DefinirCalculado(QStringLiteral("DescricaoVirtual"), f.Descricao);
  q.DefinirCalculado(QStringLiteral("PrecoVenda"), valorRegras(f.Venda));
  q.DefinirCalculado(QStringLiteral("PrecoPromocao"), valorRegras(f.Promocao));
  q.DefinirCalculado(QStringLiteral("PrecoRevenda"), valorRegras(f.Revenda));
  q.DefinirCalculado(QStringLiteral("Custo"), NumRegras::TextoAgrupado(f.Custo, 2, 15));
}

void calculosDasColunas(TTabela& t) {
  t.Regras(QStringLiteral("KitPrima")).Calcular = calcularKitPrima;
  t.Regras(QStringLiteral("AuxkitPrima")).Calcular = [](TConsultaTabela& q) {
    const QString codigo = textoRegras(q, "codigo");
    if (codigo.isEmpty()) return;
    const QString empresa = empresaBaixaRegras(q);
    const TMateriasPrimas& materias = materiasRegras(q);
    QString descricao;
    double custo = 0;
    const TChaveMateria chave = chaveMateriaRegras(empresa, codigo);
    if (materias.Lidas.count(chave)) {
      const auto p = materias.Produtos.find(chave);
      if (p == materias.Produtos.end()) return;
      descricao = p->second.Descricao;
      custo = p->second.Custo;
    } else {
      // A line the read did not cover (typed since) is looked up alone.
      custo = custoDoEstoqueRegras(empresa, codigo, &descricao);
    }
    if (descricao.isNull()) return;
    q.DefinirCalculado(QStringLiteral("DescricaoRelacionada"), descricao);
    q.DefinirCalculado(QStringLiteral("CustoEstoque"), valorRegras(custo));
  };
  t.Regras(QStringLiteral("Kit")).Calcular = [](TConsultaTabela& q) {
    if (textoRegras(q, "CODIGOPRODUTO").isEmpty()) return;
    q.DefinirCalculado(QStringLiteral("descricaoproduto"),
                       buscarRegras(QStringLiteral("estoque"), QStringLiteral("descricao"),
                                    {QStringLiteral("codigo"), QStringLiteral("empresa")},
                                    {textoRegras(q, "CODIGOPRODUTO"), textoRegras(q, "empresa")}));
  };
  t.Regras(QStringLiteral("AuxEstoquePreco")).Calcular = [](TConsultaTabela& q) {
    if (textoRegras(q, "codigo").isEmpty()) return;
    q.DefinirCalculado(QStringLiteral("descricao"), buscarRegras(QStringLiteral("estoque"), QStringLiteral("descricao"),
                                                                 {QStringLiteral("codigo")}, {textoRegras(q, "codigo")}));
  };
  t.Regras(QStringLiteral("GradeMovimento")).Calcular = [](TConsultaTabela& q) {
    const QStringList recno = {QStringLiteral("recno")};
    const QStringList grade = {textoRegras(q, "id_grade")};
    if (buscarRegras(QStringLiteral("grade"), QStringLiteral("recno"), recno, grade).isNull()) return;
    for (const char* n : {"1", "2"}) {
      const QString tabela = QStringLiteral("gradedesc") + QLatin1String(n);
      const QString id = buscarRegras(QStringLiteral("grade"), QStringLiteral("id_gradedesc") + QLatin1String(n), recno, grade);
      q.DefinirCalculado(QStringLiteral("Descricao") + QLatin1String(n), buscarRegras(tabela, tabela, recno, {id}));
    }
  };
  // The union's records: a digit when an organizer activity refers to the row.
  const std::pair<const char*, const char*> tessara[] = {{"SindicatoComunicacao", "Com="}, {"SindicatoLicitacao", "Lic="},
                                                         {"SindicatoProcesso", "Prc="},    {"SindicatoJuridico", "Jur="},
                                                         {"SindicatoDespesa", "Dps="},     {"SindicatoDocumento", "Sdc="}};
  for (const auto& [consulta, prefixo] : tessara) {
    const bool documento = QLatin1String(consulta) == QLatin1String("SindicatoDocumento");
    t.Regras(QLatin1String(consulta)).Calcular = [prefixo = QString::fromLatin1(prefixo), documento](TConsultaTabela& q) {
      const QString recno = textoRegras(q, "recno");
      const QString objeto = prefixo + (documento ? textoRegras(q, "numero") : recno) + QLatin1Char('[') + recno + QLatin1Char(']');
      q.DefinirCalculado(QStringLiteral("imagemtessara"),
                         buscarRegras(QStringLiteral("atendcli"), QStringLiteral("recno"), {QStringLiteral("objeto")}, {objeto}).left(1));
    };
  }
  t.Regras(QStringLiteral("AuxVendedorAtividade")).Calcular = [](TConsultaTabela& q) {
    const QString id = textoRegras(q, "id_atividade");
    const QString nome =
        buscarRegras(QStringLiteral("icatividade"), QStringLiteral("nomeatividade"), {QStringLiteral("recno")}, {id});
    q.DefinirCalculado(QStringLiteral("descricaoatividade"),
                       nome.isNull() ? (id.isEmpty() ? QString() : QStringLiteral("Inexistente")) : nome);
  };
  for (const char* consulta : {"AuxSetorAtividade", "AuxFuncaoAtividade"})
    t.Regras(QLatin1String(consulta)).Calcular = [](TConsultaTabela& q) {
      porRecnoRegras(q, "id_atividade", "atividade", "icatividade", "nomeatividade");
    };
  for (const char* consulta : {"Departamento", "Setor"})
    t.Regras(QLatin1String(consulta)).Calcular = [](TConsultaTabela& q) {
      porRecnoRegras(q, "id_responsavel", "responsavel", "vendedor", "apelido");
      porRecnoRegras(q, "id_substituto", "substituto", "vendedor", "apelido");
      porRecnoRegras(q, "id_departamento", "departamento", "departamento", "descricao");
    };
  t.Regras(QStringLiteral("PerfilBase")).Calcular = [](TConsultaTabela& q) {
    porRecnoRegras(q, "id_grupo", "grupodescricao", "perfilgrupo", "descricao");
  };
  t.Regras(QStringLiteral("curriculo")).Calcular = [](TConsultaTabela& q) {
    const QString nascimento = textoRegras(q, "candidatonascimento");
    if (!nascimento.isEmpty()) {
      const QString hoje = FormProceda ? FormProceda->DataDisplay.Text : QString();
      const QDate dia = hoje.isEmpty() ? QDate::currentDate() : RotinasData::TextoParaData(hoje);
      q.DefinirCalculado(QStringLiteral("id_candidatonascimento"),
                         RotinasData::AnosEntre(QDateTime(RotinasData::TextoParaData(nascimento), QTime(0, 0)),
                                                QDateTime(dia, QTime(0, 0))));
    }
    porRecnoRegras(q, "id_situacao", "situacao", "curriculosituacao", "descricao");
  };
  t.Regras(QStringLiteral("PrefeituraLocalProva")).Calcular = [](TConsultaTabela& q) {
    q.DefinirCalculado(QStringLiteral("cadeirasrestantes"),
                       QString::number(RotinasNumero::TextoParaInteiro(textoRegras(q, "cadeirastotal")) -
                                       RotinasNumero::TextoParaInteiro(textoRegras(q, "cadeirasalocadas"))));
  };
}

}  // namespace

void RegistrarRegrasProprias(TTabela& tabela) {
  regrasDosCampos(tabela);
  regrasDeCampoUnico(tabela);
  regrasDeLinhaComMensagem(tabela);
  regrasDepoisDeGravar(tabela);
  calculosDasColunas(tabela);
}
