// Blocks 1, E and H of the SPED file filled from the database: the fuel
// tanks, nozzles and pumps, the ICMS apuration and the inventory. Each table
// is read by a few set queries over the period.
#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>
#include <future>

#include "fiscal_files/dados/inventario_fiscal.h"
#include "fiscal_files/dados/preenchimento_sped_dados.h"
#include "fiscal_files/sped/vnl_sped_fiscal.h"
#include "platform/banco.h"
#include "platform/leitura_linhas.h"
#include "shared/rotinas_texto.h"

namespace {

QString textoApuracaoSped(const TConsulta& q, const char* coluna) {
  return q.FieldByName(QString::fromLatin1(coluna)).AsString();
}
double numeroApuracaoSped(const TConsulta& q, const char* coluna) {
  return q.FieldByName(QString::fromLatin1(coluna)).AsFloat();
}

// The period's bounds and the company as the parameters "ini", "fim" and
// "empresa" of a query.
void ParametrosDoPeriodoSped(TConsulta& q, const QDate& ini, const QDate& fim, const QString& empresa) {
  // Each statement bound here must name all three parameters, even when one bound serves just to
  // fill a column, as `:ini` does in SaldoTanque.
  q.ParamByName(QStringLiteral("ini")) = ini;
  q.ParamByName(QStringLiteral("fim")) = fim;
  q.ParamByName(QStringLiteral("empresa")) = empresa;
}

// Litres of each tank by day ("tanque" -> day -> litres) of one query
// giving tanque, data and litros.
using LitrosPorDiaSped = std::map<QString, std::map<QDate, double>>;

// Any statement fits as long as it gives the columns tanque, data and litros and takes ini, fim
// and empresa. A tank or day without rows gets no entry in the result, so readers have to treat a
// missing key as zero litres.
LitrosPorDiaSped litrosPorDiaSped(TConexao& c, const QString& sql, const QString& empresa, const QDate& ini,
                                  const QDate& fim) {
  LitrosPorDiaSped r;
  TConsulta q(&c);
  q.SetSQL(sql);
  ParametrosDoPeriodoSped(q, ini, fim, empresa);
  q.Open();
  // Adding instead of assigning keeps the litres of rows that fall on the same tank and day; the
  // entry starts at zero when its key is first met.
  for (; !q.Eof(); q.Next()) r[textoApuracaoSped(q, "tanque")][q.FieldByName(QStringLiteral("data")).AsDate()] +=
      numeroApuracaoSped(q, "litros");
  return r;
}

// Each row of a query over the company's rows (parameter "empresa").
void PorLinhaDaEmpresaSped(TConexao& c, const QString& sql, const QString& empresa,
                           const std::function<void(const TConsulta&)>& linha) {
  // The query lives just for this call and moves on after each row, so the callback must copy what
  // it needs and keep no reference to the row.
  TConsulta q(&c);
  q.SetSQL(sql);
  q.ParamByName(QStringLiteral("empresa")) = empresa;
  q.Open();
  for (; !q.Eof(); q.Next()) linha(q);
}

// The company's tanks: name -> product code.
const char* const kTanquesDaEmpresaSped =
    "select nome,codigo from tanque where coalesce(empresa,'')=:empresa or :empresa='' order by recno";

}  // namespace

// Stock of each tank at the end of `dia`: everything bought up to that day less everything fuelled
// up to it, with no lower date bound. Both statements select `:ini` as their date, so a total per
// tank comes in the shape litrosPorDiaSped reads, as a single "day". With 30000 litres bought and
// 22000 fuelled the balance is 8000. A tank without any movement is absent from the result.
std::map<QString, double> TPreenchimentoSpedDados::SaldoTanque(const QDate& dia) {
  // Purchases (fuel lines of kind 2) in, fuellings (kind 1) out.
  const LitrosPorDiaSped entradas = litrosPorDiaSped(
      rede_, QStringLiteral("select tanque,:ini as data,sum(totallitros) as litros from movdet where tipo='2' and "
                            "data<=:fim and tanque in (select nome from tanque where coalesce(empresa,'')=:empresa or "
                            ":empresa='') group by tanque"),
      execucao_.EmpresaCaixa, dia, dia);
  const LitrosPorDiaSped saidas = litrosPorDiaSped(
      rede_, QStringLiteral("select tanque,:ini as data,sum(totallitros) as litros from moviment where tipo='1' and "
                            "data<=:fim and tanque in (select nome from tanque where coalesce(empresa,'')=:empresa or "
                            ":empresa='') group by tanque"),
      execucao_.EmpresaCaixa, dia, dia);
  std::map<QString, double> saldo;
  for (const auto& [tanque, dias] : entradas)
    for (const auto& [d, l] : dias) saldo[tanque] += l;
  // A tank that has fuellings and no purchases starts from zero here and ends with a negative
  // balance.
  for (const auto& [tanque, dias] : saidas)
    for (const auto& [d, l] : dias) saldo[tanque] -= l;
  return saldo;
}

// Loads tanks, movements, nozzle readings, calibrations and pumps first, then walks each tank day
// by day through those maps, so no query runs inside the loops. The registers nest as they are
// created (1300, its 1310, then the 1320 of each nozzle; later 1350 with its 1360 and 1370), so
// the order of the Novo... calls decides which parent a register belongs to.
void TPreenchimentoSpedDados::PreencherBloco1(const std::function<void(int, int)>& progresso) {
  TBloco_1& b1 = sped_.Bloco_1();
  const QString& empresa = execucao_.EmpresaCaixa;
  const QDate ini = execucao_.Inicio, fim = execucao_.Fim;

  std::vector<std::pair<QString, QString>> tanques;
  PorLinhaDaEmpresaSped(rede_, QString::fromLatin1(kTanquesDaEmpresaSped), empresa, [&](const TConsulta& q) {
    tanques.emplace_back(textoApuracaoSped(q, "nome"), textoApuracaoSped(q, "codigo"));
  });
  // Without tanks the block is left as it was, its movement mark included.
  if (tanques.empty()) return;

  // One opening balance per tank (the day before the period), carried day
  // to day with the period's purchases and fuellings.
  std::map<QString, double> saldo = SaldoTanque(ini.addDays(-1));
  // This tail begins with " and", so each statement it is joined to must already have a where
  // clause; that is what `where 1=1` is for below.
  const QString dosTanques = QStringLiteral(
      " and tanque in (select nome from tanque where coalesce(empresa,'')=:empresa or :empresa='') and data between "
      ":ini and :fim group by tanque,data");
  // These litres feed the stock carried from one day to the next, under the same kind filter that
  // SaldoTanque uses for the opening balance.
  const LitrosPorDiaSped compras = litrosPorDiaSped(
      rede_, QStringLiteral("select tanque,data,sum(totallitros) as litros from movdet where tipo='2'") + dosTanques,
      empresa, ini, fim);
  const LitrosPorDiaSped entradas = litrosPorDiaSped(
      rede_, QStringLiteral("select tanque,data,sum(totallitros) as litros from movdet where 1=1") + dosTanques,
      empresa, ini, fim);
  const LitrosPorDiaSped saidas = litrosPorDiaSped(
      rede_, QStringLiteral("select tanque,data,sum(totallitros) as litros from moviment where tipo='1'") + dosTanques,
      empresa, ini, fim);

  // The nozzles' fuellings of the period, in order of their start reading.
  struct DiaBico {
    // `abertura` is the lowest start reading of the day and `fechamento` the end reading of the
    // fuelling with the highest start; `maiorInicio` just remembers that start while rows are
    // read. `algum` tells a day without rows yet from one whose first reading is really zero.
    double abertura = 0, fechamento = 0, maiorInicio = 0;
    bool algum = false, afericao = false;
  };
  std::map<QString, std::map<QDate, DiaBico>> bicos;  // nozzle -> day
  std::vector<std::pair<QString, QString>> bicosDoTanque;  // (tank, nozzle) in order
  {
    TConsulta q(&rede_);
    q.SetSQL(QStringLiteral(
        "select bomba,data,coalesce(iniciolitros,0) as inicio,coalesce(fimlitros,0) as fim,"
        "coalesce(statusabastecimento,'') as status from moviment where tipo='1' and data between :ini and :fim "
        "and tanque in (select nome from tanque where coalesce(empresa,'')=:empresa or :empresa='')"));
    ParametrosDoPeriodoSped(q, ini, fim, empresa);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      DiaBico& d = bicos[textoApuracaoSped(q, "bomba")][q.FieldByName(QStringLiteral("data")).AsDate()];
      const double inicio = numeroApuracaoSped(q, "inicio"), final_ = numeroApuracaoSped(q, "fim");
      // The select has no order, so opening and closing are found by comparison and not by
      // position. Rows 100 to 120, 140 to 155 and 120 to 140 give an opening of 100 and a closing
      // of 155, whatever order they arrive in. When two rows share the highest start, the one read
      // last sets the closing.
      if (!d.algum || inicio < d.abertura) d.abertura = inicio;
      if (!d.algum || inicio >= d.maiorInicio) {
        d.maiorInicio = inicio;
        d.fechamento = final_;
      }
      d.algum = true;
      // One fuelling with this status marks the nozzle's whole day, which later allows a second
      // 1320 for it.
      if (textoApuracaoSped(q, "status") == QStringLiteral("AFERIÇÃO")) d.afericao = true;
    }
  }
  struct Afericao {
    QString numero, motivo, nome, cnpj, cpf;
    double litros = 0;
  };
  std::map<QDate, Afericao> afericoes;  // the first of each day
  {
    TConsulta q(&rede_);
    q.SetSQL(QStringLiteral("select data,numinterv,motinterv,nominterv,cnpjinterv,cpfinterv,coalesce(litros,0) as "
                            "litros from afere where data>=:ini and data<:depois order by data,recno"));
    q.ParamByName(QStringLiteral("ini")) = ini;
    // `data` is read as a date and time here, so the upper bound is the start of the day after the
    // period; a "<= fim" would drop what happened during the last day.
    q.ParamByName(QStringLiteral("depois")) = fim.addDays(1);
    q.Open();
    for (; !q.Eof(); q.Next()) {
      const QDate dia = q.FieldByName(QStringLiteral("data")).AsDateTime().date();
      // Rows come by date and recno, so skipping a day already present keeps its earliest record.
      if (afericoes.count(dia)) continue;
      afericoes[dia] = {textoApuracaoSped(q, "numinterv"), textoApuracaoSped(q, "motinterv"),
                        textoApuracaoSped(q, "nominterv"), textoApuracaoSped(q, "cnpjinterv"),
                        textoApuracaoSped(q, "cpfinterv"), numeroApuracaoSped(q, "litros")};
    }
  }
  struct Bomba {
    QString nome, tanque, mecanica, serie, fabricante, modelo, medicao, lacre;
    QDate aplicacao;
  };
  std::vector<Bomba> bombas;
  PorLinhaDaEmpresaSped(
      rede_,
      QStringLiteral("select nome,tanque,coalesce(bombamecanica,'') as mecanica,serie,fabricante,modelo,tipo_medicao,"
                     "num_lacre,dt_aplicacao from bomba where tanque in (select nome from tanque where "
                     "coalesce(empresa,'')=:empresa or :empresa='') order by recno"),
      empresa, [&](const TConsulta& q) {
        bombas.push_back({textoApuracaoSped(q, "nome"), textoApuracaoSped(q, "tanque"), textoApuracaoSped(q, "mecanica"),
                        textoApuracaoSped(q, "serie"), textoApuracaoSped(q, "fabricante"),
                        textoApuracaoSped(q, "modelo"), textoApuracaoSped(q, "tipo_medicao"),
                        textoApuracaoSped(q, "num_lacre"), q.FieldByName(QStringLiteral("dt_aplicacao")).AsDate()});
      });

  // Looks up without inserting, since the maps are const, and gives zero for a tank or day that
  // has no rows.
  const auto litros = [](const LitrosPorDiaSped& m, const QString& tanque, const QDate& dia) {
    const auto t = m.find(tanque);
    if (t == m.end()) return 0.0;
    const auto d = t->second.find(dia);
    return d == t->second.end() ? 0.0 : d->second;
  };
  bool com1320 = false;
  int feitos = 0;
  for (const auto& [nome, codigo] : tanques) {
    const auto dias = saidas.find(nome);
    // A tank SaldoTanque returned nothing for gets its entry here and opens the period at zero.
    double estoque = saldo[nome];
    for (QDate dia = ini; dia <= fim; dia = dia.addDays(1)) {
      // Registers are written just for days with fuellings. A day with a purchase alone still
      // moves the stock at the end of the loop: with 2000 litres in the tank and 5000 bought on
      // such a day, the next day with a fuelling opens at 7000.
      const bool abasteceu = dias != saidas.end() && dias->second.count(dia);
      if (abasteceu) {
        TVolumesCombustivel v;
        v.ESTQ_ABERT = estoque;
        v.VOL_ENTR = litros(entradas, nome, dia);
        v.VOL_DISP = v.ESTQ_ABERT + v.VOL_ENTR;
        v.VOL_SAIDAS = litros(saidas, nome, dia);
        v.ESTQ_ESCR = v.VOL_DISP - v.VOL_SAIDAS;
        // The block is marked with movement only when it has a register.
        b1.Registro1001().IND_MOV = 0;
        TRegistro1300& r1300 = b1.NovoRegistro1300();
        r1300.COD_ITEM = codigo;
        r1300.DT_FECH = dia;
        // Both registers derive from TVolumesCombustivel, so assigning through the base copies the
        // volumes alone and leaves COD_ITEM, DT_FECH and NUM_TANQUE untouched.
        static_cast<TVolumesCombustivel&>(r1300) = v;
        TRegistro1310& r1310 = b1.NovoRegistro1310();
        r1310.NUM_TANQUE = nome;
        static_cast<TVolumesCombustivel&>(r1310) = v;
        for (const Bomba& b : bombas) {
          if (b.tanque != nome) continue;
          const auto bico = bicos.find(b.nome);
          if (bico == bicos.end()) continue;
          const auto d = bico->second.find(dia);
          if (d == bico->second.end()) continue;
          const auto afere = afericoes.find(dia);
          // The second register needs both a fuelling of this nozzle marked as calibration and a
          // calibration record of the same day; with one of them alone a single plain 1320 is
          // written.
          const bool comAfericao = d->second.afericao && afere != afericoes.end();
          for (int parte = 0; parte < (comAfericao ? 2 : 1); ++parte) {
            TRegistro1320& r = b1.NovoRegistro1320();
            r.NUM_BICO = b.nome;
            if (parte == 1) {
              r.NR_INTERV = afere->second.numero;
              r.MOT_INTERV = afere->second.motivo;
              r.NOM_INTERV = afere->second.nome;
              r.CNPJ_INTERV = afere->second.cnpj;
              r.CPF_INTERV = afere->second.cpf;
              // Has to be set before VOL_VENDAS is worked out below. With readings 1000 and 1500
              // and 20 litres calibrated, this register gives 480.
              r.VOL_AFERI = afere->second.litros;
            }
            r.VAL_FECHA = d->second.fechamento;
            r.VAL_ABERT = d->second.abertura;
            r.VOL_VENDAS = r.VAL_FECHA - r.VAL_ABERT - r.VOL_AFERI;
            com1320 = true;
          }
        }
      }
      // Runs for every day, with or without registers, and after them, because ESTQ_ABERT must be
      // the stock before the day's own movement.
      estoque += litros(compras, nome, dia) - litros(saidas, nome, dia);
    }
    if (progresso) progresso(++feitos, int(tanques.size()));
  }
  // The pump registers go along with the nozzle ones: a period without any 1320 gets no 1350
  // either.
  if (!com1320) return;

  // The pumps, one per mechanical pump, with their seal and nozzles.
  QHash<QString, QString> produtoDoTanque;
  for (const auto& [nome, codigo] : tanques) produtoDoTanque.insert(nome, codigo);
  // The distinct mechanical pumps in the order their first row was read. Rows without one share
  // the empty name and so end up together under a single 1350.
  QStringList mecanicas;
  for (const Bomba& b : bombas)
    if (!mecanicas.contains(b.mecanica)) mecanicas << b.mecanica;
  for (const QString& m : mecanicas) {
    // The search always finds a row, because each name in `mecanicas` was taken from `bombas`; a
    // change to how that list is built must keep this true, as the result is dereferenced at once.
    const Bomba& primeira = *std::find_if(bombas.begin(), bombas.end(), [&](const Bomba& b) { return b.mecanica == m; });
    TRegistro1350& r = b1.NovoRegistro1350();
    r.SERIE = primeira.serie;
    r.FABRICANTE = primeira.fabricante;
    r.MODELO = primeira.modelo;
    // A blank kind leaves the register's own default in place; text that is not a number becomes 0
    // through toInt.
    if (!primeira.medicao.trimmed().isEmpty()) r.TIPO_MEDICAO = primeira.medicao.trimmed().toInt();
    if (primeira.aplicacao.isValid()) {
      // The seal comes from the pump's first row, and a row without a valid application date
      // writes none.
      TRegistro1360& s = b1.NovoRegistro1360();
      s.NUM_LACRE = primeira.lacre;
      s.DT_APLICACAO = primeira.aplicacao;
    }
    for (const Bomba& b : bombas) {
      if (b.mecanica != m) continue;
      TRegistro1370& s = b1.NovoRegistro1370();
      s.NUM_BICO = b.nome;
      // The hash compares names exactly, letter case included, and gives an empty code for a tank
      // name it does not hold.
      s.COD_ITEM = produtoDoTanque.value(b.tanque);
      s.NUM_TANQUE = b.tanque;
    }
  }
}

// The due date falls in the month after the period, on the configured day or on the month's last
// day when that is shorter. A period ending 31/01/2023 with day 30 gives 28/02/2023. Going through
// the first of the month keeps the month step independent of the day the period ends on. The day
// must be at least 1: QDate gives an invalid date for day 0.
QDate TReceitaIcmsSped::Vencimento(const QDate& fimPeriodo) const {
  const QDate mes = QDate(fimPeriodo.year(), fimPeriodo.month(), 1).addMonths(1);
  return QDate(mes.year(), mes.month(), std::min(DiaVencimento, mes.daysInMonth()));
}

TReceitaIcmsSped TPreenchimentoSpedDados::LerReceitaIcms() {
  TConsulta q(&rede_);
  q.SetSQL(QStringLiteral("select SpedCodigoReceitaIcms,SpedDiaVencimentoIcms from configsped limit 0,1"));
  q.Open();
  TReceitaIcmsSped r;
  // Without a configuration row the struct's own defaults stand.
  if (q.Eof()) return r;
  r.CodigoReceita = textoApuracaoSped(q, "SpedCodigoReceitaIcms").trimmed();
  // Blank or non-numeric text becomes 0, a day for which Vencimento has no valid date.
  r.DiaVencimento = textoApuracaoSped(q, "SpedDiaVencimentoIcms").trimmed().toInt();
  return r;
}

// Adds one obligation with the configured revenue code and due date. It needs the E110 that
// PreencherBlocoE creates, so it has to come after it. The totals PreencherBlocoE returned were
// counted before and do not include this register.
void TPreenchimentoSpedDados::AcrescentarE116(TMoeda valor, const TReceitaIcmsSped& receita) {
  TRegistroE116& o = sped_.Bloco_E().NovoRegistroE116();
  o.COD_OR = QStringLiteral("000");
  o.VL_OR = valor;
  o.DT_VCTO = receita.Vencimento(execucao_.Fim);
  o.COD_REC = receita.CodigoReceita.trimmed();
  o.IND_PROC = TOrigemProcesso::Nenhum;
  o.MES_REF = execucao_.Fim.toString(QStringLiteral("MMyyyy"));
}

// Must run after the documents have been filled, since it takes the ICMS and ICMS-ST totals
// gathered in `Acumuladores`; PreencherCuponsFiscais adds the coupons' share there. The ST part
// also expects the rows of `icmssttemp` to be in the local database. The result sets the amount to
// collect beside the sum and number of the E116 written, so a caller can see whether they agree.
TObrigacoesIcmsSped TPreenchimentoSpedDados::PreencherBlocoE(bool comE116, bool comE250, bool paf) {
  TBloco_E& be = sped_.Bloco_E();
  be.RegistroE001().IND_MOV = 0;
  TRegistroE100& e100 = be.NovoRegistroE100();
  e100.DT_INI = execucao_.Inicio;
  e100.DT_FIN = execucao_.Fim;
  const AcumuladoresSped& a = execucao_.Acumuladores;
  const TMoeda obrigacao =
      ApurarIcmsSped(be.NovoRegistroE110(), CentavosSped(a.IcmsSaidas + a.IcmsNotasConsumidor + a.IcmsCupons),
                     CentavosSped(a.IcmsEntradas));
  // The obligation tables are searched by month as "01/2023", while the file carries the same
  // month as "012023"; hence the two forms.
  const QString mesRef = execucao_.Fim.toString(QStringLiteral("MM/yyyy"));
  const QString digitosMes = execucao_.Fim.toString(QStringLiteral("MMyyyy"));

  // The stored obligations of the month, of the company (or of none).
  const auto obrigacoes = [&](const QString& tabela, const QString& uf,
                              const std::function<TRegistroE116&()>& novo, TMoeda padrao) {
    // Serves E116 and E250 alike, as both are filled through the same register type; `novo`
    // creates the register in its proper place. A null `uf` leaves the state out of the search,
    // whereas an empty but not null one would still filter by it.
    TConsulta q(&local_);
    q.SetSQL(QStringLiteral("select * from ") + tabela +
             QStringLiteral(" where mes_ref=:mes and (coalesce(empresa,'')='' or empresa=:empresa)") +
             (uf.isNull() ? QString() : QStringLiteral(" and uf=:uf")) + QStringLiteral(" order by dt_vcto"));
    q.ParamByName(QStringLiteral("mes")) = mesRef;
    q.ParamByName(QStringLiteral("empresa")) = execucao_.EmpresaCaixa;
    if (!uf.isNull()) q.ParamByName(QStringLiteral("uf")) = uf;
    q.Open();
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n) {
      TRegistroE116& o = novo();
      o.COD_OR = textoApuracaoSped(q, "cod_or");
      const double valor = numeroApuracaoSped(q, "vl_or");
      // A stored value of zero or less counts as not given and is replaced by `padrao`: the whole
      // obligation for E116, an empty amount for E250.
      o.VL_OR = valor > 0 ? ValorSped(valor) : padrao;
      o.DT_VCTO = q.FieldByName(QStringLiteral("dt_vcto")).AsDate();
      o.COD_REC = textoApuracaoSped(q, "cod_rec");
      o.NUM_PROC = textoApuracaoSped(q, "num_proc");
      o.IND_PROC = OrigemProcessoSped(textoApuracaoSped(q, "ind_proc"));
      o.PROC = textoApuracaoSped(q, "proc");
      o.TXT_COMPL = textoApuracaoSped(q, "txt_compl").trimmed();
      o.MES_REF = RotinasTexto::SoNumeros(textoApuracaoSped(q, "mes_ref"));
    }
    return n;
  };

  // Stored obligations are looked up just when there is something to collect; a zero result writes
  // no E116, whatever the flags say.
  if (obrigacao.DezMilesimos > 0 && (comE116 || paf)) {
    const int lidas = obrigacoes(QStringLiteral("registroe116"), QString(), [&]() -> TRegistroE116& {
      return be.NovoRegistroE116();
    }, obrigacao);
    // The register made up here for the full amount depends on `paf`. With `comE116` alone and no
    // stored row, the block goes on without an E116.
    if (lidas == 0 && paf) {
      TRegistroE116& o = be.NovoRegistroE116();
      o.COD_OR = QStringLiteral("000");
      o.VL_OR = obrigacao;
      o.DT_VCTO = execucao_.Fim;
      o.COD_REC = QStringLiteral("CodEstadual");
      o.NUM_PROC = digitosMes;
      o.IND_PROC = TOrigemProcesso::Outros;
      o.PROC = mesRef;
      o.TXT_COMPL = digitosMes;
      o.MES_REF = digitosMes;
    }
  }

  TConsulta q(&local_);
  q.SetSQL(QStringLiteral("select uf,coalesce(vlentrada,0) as e,coalesce(vlsaida,0) as s from icmssttemp order by recno"));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    const QString uf = textoApuracaoSped(q, "uf");
    // E210 and the E250 that follow belong to the E200 created last, so each state's registers
    // must be finished before the next row is taken.
    TRegistroE200& e200 = be.NovoRegistroE200();
    e200.UF = uf;
    e200.DT_INI = execucao_.Inicio;
    e200.DT_FIN = execucao_.Fim;
    ApurarIcmsStSped(be.NovoRegistroE210(), CentavosSped(a.StDevolvido), CentavosSped(a.StRessarcido),
                     ValorSped(numeroApuracaoSped(q, "e")), ValorSped(numeroApuracaoSped(q, "s")));
    if (comE250)
      obrigacoes(QStringLiteral("registroe250"), uf, [&]() -> TRegistroE116& { return be.NovoRegistroE250(); },
                 TMoeda());
  }

  TObrigacoesIcmsSped r;
  // Read again from the block because the E116 were added after the apuration filled E110; this
  // call created the last E100.
  const TRegistroE110& e110 = be.RegistroE001().RegistroE100.Ultimo().RegistroE110;
  r.ARecolher = TMoeda::DeDezMilesimos(e110.VL_ICMS_RECOLHER.DezMilesimos + e110.DEB_ESP.DezMilesimos);
  r.LeiauteComE116 = be.LeiauteComE116();
  for (const TRegistroE116& o : e110.RegistroE116) {
    // The sum is kept in whole ten-thousandths, where 150.25 is 1502500, so comparing it with
    // `ARecolher` involves no floating-point rounding. The E250 of the states are not part of it.
    r.Obrigacoes.DezMilesimos += o.VL_OR.DezMilesimos;
    ++r.Registros;
  }
  return r;
}

QString TPreenchimentoSpedDados::selecaoInventario(const QDate& data, const SaldosInventarioSped& saldos) {
  const QString& empresa = execucao_.EmpresaCaixa;
  // The company goes into the text as a quoted literal, because the statement is later run on
  // another connection from its text alone, with no parameters bound. The last condition applies
  // to the computed balance and narrows "not zero" to "above zero", so negative balances stay out.
  return SelecaoInventarioFiscal(rede_,
                                 empresa.isEmpty() ? QString() : QStringLiteral(" where empresa=") + TextoSql(empresa),
                                 data, saldos, QStringLiteral(" and saldo>0"));
}

void TPreenchimentoSpedDados::AdiantarInventario(const QDate& data, const SaldosInventarioSped& saldos) {
  // A new read uses the sibling connection of the same name, so an earlier one must be over before
  // it starts. wait() does not throw, so the failure of a read being replaced is dropped with it.
  if (inventario_.valid()) inventario_.wait();
  const QString sql = selecaoInventario(data, saldos);
  dataInventarioAdiantado_ = data;
  inventario_ = AdiantarInventarioFiscal(rede_, QStringLiteral("SpedInventario"), sql);
}

void TPreenchimentoSpedDados::PreencherBlocoH(const QDate& data, const SaldosInventarioSped& saldos) {
  // The rows AdiantarInventario started reading for this date (started now
  // when it was not): their failure is thrown here.
  if (!inventario_.valid() || dataInventarioAdiantado_ != data) AdiantarInventario(data, saldos);
  // get() empties the future, so another call to this method starts a new read.
  const std::vector<ItemInventarioFiscal> itens = inventario_.get();
  // Without products no H005 is created and the movement mark is left alone.
  if (itens.empty()) return;

  lerUnidadesENaturezas();
  QStringList faltam;
  for (const ItemInventarioFiscal& i : itens)
    if (!cadastros_.TemItem(i.Codigo)) faltam << i.Codigo;
  // The layout wants every COD_ITEM of H010 among the file's items, so products no document
  // brought in yet are read together and registered before the block is written.
  if (!faltam.isEmpty()) lerProdutos(faltam);
  for (const QString& c : faltam) AdicionarProduto(c);

  TBloco_H& bh = sped_.Bloco_H();
  TRegistroH005& h005 = bh.NovoRegistroH005();
  h005.DT_INV = data;
  qint64 total = 0;
  for (const ItemInventarioFiscal& i : itens) {
    TRegistroH010& h = bh.NovoRegistroH010();
    h.COD_ITEM = i.Codigo;
    h.UNID = codigoUnidade(i.Unidade);
    h.QTD = i.Saldo;
    h.VL_UNIT = i.Custo;
    // The item's value in centavos, so the inventory's total is their sum.
    h.VL_ITEM = TMoeda::DeReal(std::round(i.Custo * i.Saldo * 100.0) / 100.0);
    // Amounts add up as whole ten-thousandths: 3 units at 2.3333 make 6.9999, rounded to 7.00,
    // which adds 70000 here.
    total += h.VL_ITEM.DezMilesimos;
    h.IND_PROP = 0;
    h.TXT_COMPL = i.Descricao.trimmed();
    h.COD_CTA = QStringLiteral("12345");
  }
  h005.VL_INV = TMoeda::DeDezMilesimos(total);
  bh.RegistroH001().IND_MOV = 0;
}

namespace {

// The partial totalizers of a reduction Z: column, code, number, text.
struct TotalizadorSped {
  const char* coluna;
  const char* codigo;
  int numero;
  const char* descricao;
};
// Each `coluna` is a column of `sint60a`. The select list and the loop that writes C420 are both
// built from this table, so a new row here is enough to have a totalizer read and written.
const TotalizadorSped kTotalizadoresSped[] = {
    {"imp5", "T0500", 5, "Aliquota 5,00%"},     {"imp7", "T0700", 7, "Aliquota 7,00%"},
    {"imp12", "T1200", 12, "Aliquota 12,00%"},  {"imp13", "T1300", 13, "Aliquota 13,00%"},
    {"imp17", "T1700", 17, "Aliquota 17,00%"},  {"imp18", "T1800", 18, "Aliquota 18,00%"},
    {"imp19", "T1900", 19, "Aliquota 19,00%"},  {"imp25", "T2500", 25, "Aliquota 25,00%"},
    {"imp27", "T2700", 27, "Aliquota 27,00%"},  {"impsubs", "F1", 0, ""},
    {"impisento", "I2", 0, ""},                 {"impnaoincidente", "N3", 0, ""},
    {"impdesconto", "DT", 0, ""},               {"impcancelamento", "Can-T", 0, ""},
    {"impiss", "S0500", 1, "ISSQN"},
};

}  // namespace

namespace {

// `tipos` is a set of one-character kinds kept as text. AdiantarCuponsFiscais and
// PreencherCuponsFiscais both ask this, and have to agree: the second relies on the first leaving
// `cupons_` filled whenever this is true.
bool comCuponsSped(const QString& tipos) {
  return tipos.contains(QLatin1Char('1')) || tipos.contains(QLatin1Char('5')) || tipos.contains(QLatin1Char('8'));
}

// C490's rows: the coupon sales of the period by the printer whose serial
// the document carries (its column, or in brackets in its remarks), day,
// situation, nature and rate.
void consultaVendasDoDiaSped(TConsulta& q, const TExecucaoSped& e) {
  // Builds one half of the union for a header table and its lines table. In remarks such as "x
  // [ABC123] y" the serial found is ABC123. The test `d.tipo<>''` is needed because locate() finds
  // an empty text at position 1 of any string, which would let lines without a kind through.
  // QString::arg replaces just a % followed by a digit, so the % signs of the like pattern
  // survive.
  const auto parte = [](const QString& cab, const QString& det) {
    // The serial grouped by as a short binary text, as the remarks' blob
    // compares (a blob would take the grouping to a table on disk). Every
    // table keeps a printer's serial in 20 characters; a longer text in
    // the remarks' brackets, cut at 21, still names no printer, and the
    // short key keeps the grouping's rows small.
    return QStringLiteral(
               "select binary cast(coalesce(nullif(h.numerofabricacao,''),case when h.observacao like '%[%]%' then "
               "substring_index(substring_index(h.observacao,'[',-1),']',1) else '' end) as char(21)) as ecf,d.data,"
               "coalesce(d.sittrib,'') as sittrib,coalesce(nullif(h.natureza,''),'5.102') as natureza,"
               "coalesce(d.icms,0) as icms,sum(coalesce(d.total,0)) as total from %1 d inner join %2 h on "
               "h.numero=d.numero and h.empresa=d.empresa where d.data between :ini and :fim and d.tipo<>'' and "
               "locate(d.tipo,:tipos)>0 and d.tipo<>'R' and h.empresa=:empresa and coalesce(h.cupomfiscal,'')<>'' "
               "group by ecf,d.data,sittrib,natureza,icms")
        .arg(det, cab);
  };
  // Each half is grouped by itself, so the same printer, day, situation, nature and rate can come
  // once from `venda` and once from `os`, and then make two C490. The order goes by position
  // because it applies to the union as a whole.
  q.SetSQL(parte(QStringLiteral("venda"), QStringLiteral("vendadet")) + QStringLiteral(" union all ") +
           parte(QStringLiteral("os"), QStringLiteral("osdet")) + QStringLiteral(" order by 1,2,3,4,5"));
  ParametrosDoPeriodoSped(q, e.Inicio, e.Fim, e.EmpresaCaixa);
  q.ParamByName(QStringLiteral("tipos")) = e.Tipos;
}

// C495's rows: the period's coupon sales by item and rate.
void consultaResumoCuponsSped(TConsulta& q, const TExecucaoSped& e) {
  // preencherResumoCupons reads these columns by their position, from codigo at 0 to unidade at 6,
  // so moving or adding one means changing that method too. Taking max() of the unit keeps lines
  // of one item and rate in a single row even when their units differ.
  q.SetSQL(QStringLiteral(
      "select d.codigo,coalesce(d.icms,0) as icms,sum(coalesce(d.vlacrescimo,0)) as acrescimo,"
      "sum(coalesce(d.vldesconto,0)) as desconto,sum(coalesce(d.total,0)) as total,sum(coalesce(d.qtde,0)) as qtde,"
      "max(d.unidade) as unidade from vendadet d inner join venda h on h.numero=d.numero and h.empresa=d.empresa "
      "where h.data between :ini and :fim and coalesce(h.cupomfiscal,'')<>'' and h.empresa=:empresa and d.tipo<>'R' "
      "group by d.codigo,icms order by d.codigo,icms"));
  ParametrosDoPeriodoSped(q, e.Inicio, e.Fim, e.EmpresaCaixa);
}

}  // namespace

TPreenchimentoSpedDados::CuponsAdiantados::~CuponsAdiantados() {
  // The reading thread holds plain pointers to the two queries, so it must be finished before the
  // members are destroyed. After a get() the future is no longer valid and there is nothing to
  // wait for.
  if (Leitura.valid()) Leitura.wait();
}

// Starts the coupon reads on another thread so they run while other blocks are filled. `Tipos`,
// the period, the company and the UF of register 0000 must be set before this call, as they decide
// which statements run and with what values.
void TPreenchimentoSpedDados::AdiantarCuponsFiscais() {
  // Dropping an earlier read first waits for it in the destructor, so the new one does not meet it
  // on the same sibling connection.
  cupons_.reset();
  if (!comCuponsSped(execucao_.Tipos)) return;
  auto adiantados = std::make_unique<CuponsAdiantados>();
  std::vector<EcfCupons>& ecfs = adiantados->Ecfs;
  PorLinhaDaEmpresaSped(
      rede_,
      QStringLiteral("select numerofabricacao,max(modelo_ecf) as modelo,max(numero_usuario) as usuario,"
                     "max(numeroserie) as serie from impfiscal where numerofabricacao<>'' and "
                     "(empresa=:empresa or :empresa='') group by numerofabricacao,modelo_ecf"),
      execucao_.EmpresaCaixa, [&](const TConsulta& q) {
        ecfs.push_back({textoApuracaoSped(q, "numerofabricacao"), textoApuracaoSped(q, "modelo").trimmed(),
                        textoApuracaoSped(q, "usuario"), textoApuracaoSped(q, "serie")});
      });
  // C495's statement in Bahia, C490's for a company with fiscal printers.
  const bool resumo = sped_.Bloco_0().Registro0000().UF == QLatin1String("BA");
  if (resumo || !ecfs.empty()) {
    // Statements and parameters are prepared here on the calling thread; the other thread does
    // nothing but open them.
    TConexao& irma = ConexaoIrma(rede_, QStringLiteral("SpedCupons"));
    if (resumo) {
      adiantados->Resumo = std::make_unique<TConsulta>(&irma);
      consultaResumoCuponsSped(*adiantados->Resumo, execucao_);
    }
    if (!ecfs.empty()) {
      adiantados->Vendas = std::make_unique<TConsulta>(&irma);
      consultaVendasDoDiaSped(*adiantados->Vendas, execucao_);
    }
    // The two queries share one connection, so they are opened one after the other. If the first
    // fails the second is not opened, and the exception stays in the future until get().
    adiantados->Leitura = std::async(std::launch::async, [r = adiantados->Resumo.get(), v = adiantados->Vendas.get()] {
      if (r) r->Open();
      if (v) v->Open();
    });
  }
  // Published once everything is set up, so an exception above leaves `cupons_` empty and not half
  // filled.
  cupons_ = std::move(adiantados);
}

void TPreenchimentoSpedDados::PreencherCuponsFiscais() {
  if (!comCuponsSped(execucao_.Tipos)) return;
  // What AdiantarCuponsFiscais started (started now when it was not), once
  // its reads are over: their failure is thrown here.
  if (!cupons_) AdiantarCuponsFiscais();
  // Taking ownership leaves `cupons_` empty, so another call reads afresh, and the queries are
  // released when this method ends, even through an exception.
  const std::unique_ptr<CuponsAdiantados> adiantados = std::move(cupons_);
  // The future is not valid when nothing had to be read: a company outside Bahia without printers.
  if (adiantados->Leitura.valid()) adiantados->Leitura.get();
  TBloco_C& bc = sped_.Bloco_C();
  // Companies of Bahia sum the month's coupon sales by item and rate.
  if (adiantados->Resumo) preencherResumoCupons(*adiantados->Resumo);

  const std::vector<EcfCupons>& ecfs = adiantados->Ecfs;
  // `Vendas` exists just when there are printers, so this return must stay before the pointer is
  // used below.
  if (ecfs.empty()) return;

  // The coupon sales of the period by printer, day, situation, nature and rate.
  std::map<std::pair<QString, QDate>, std::vector<TRegistroC490>> vendasDoDia;
  {
    TConsulta* q = adiantados->Vendas.get();
    for (q->First(); !q->Eof(); q->Next()) {
      const double icms = numeroApuracaoSped(*q, "icms"), total = numeroApuracaoSped(*q, "total");
      TRegistroC490 a;
      a.CST_ICMS = textoApuracaoSped(*q, "sittrib");
      // A nature such as 5.102 becomes the CFOP 5102.
      a.CFOP = RotinasTexto::SoNumeros(textoApuracaoSped(*q, "natureza"));
      a.ALIQ_ICMS = ValorSped(icms);
      a.VL_OPR = ValorSped(total);
      // A rate of zero leaves the base empty while VL_OPR keeps the sale. At rate 18 a total of
      // 50.00 gives base 50.00 and tax 9.00.
      a.VL_BC_ICMS = icms > 0 ? a.VL_OPR : TMoeda();
      a.VL_ICMS = ValorSped(icms * total / 100.0);
      vendasDoDia[{textoApuracaoSped(*q, "ecf"), q->FieldByName(QStringLiteral("data")).AsDate()}].push_back(a);
    }
  }

  // The reductions Z of the period, by printer serial.
  QString colunas = QStringLiteral("numeroserie,datamovimento,contadorreinicio,contadorz,ultimocupom,totalizadorgeral,"
                                   "vendabruta");
  for (const TotalizadorSped& t : kTotalizadoresSped) colunas += QLatin1Char(',') + QLatin1String(t.coluna);
  TConsulta z(&rede_);
  z.SetSQL(QStringLiteral("select ") + colunas +
           QStringLiteral(" from sint60a where datamovimento between :ini and :fim and (empresa=:empresa or "
                          ":empresa='') order by numeroserie,datamovimento,recno"));
  ParametrosDoPeriodoSped(z, execucao_.Inicio, execucao_.Fim, execucao_.EmpresaCaixa);
  z.Open();
  std::map<QString, std::vector<TRegistroC405>> reducoes;
  for (; !z.Eof(); z.Next()) {
    TRegistroC405 r;
    r.DT_DOC = z.FieldByName(QStringLiteral("datamovimento")).AsDate();
    r.CRO = int(numeroApuracaoSped(z, "contadorreinicio"));
    r.CRZ = int(numeroApuracaoSped(z, "contadorz"));
    r.NUM_COO_FIN = int(numeroApuracaoSped(z, "ultimocupom"));
    r.GT_FIN = ValorSped(numeroApuracaoSped(z, "totalizadorgeral"));
    r.VL_BRT = ValorSped(numeroApuracaoSped(z, "vendabruta"));
    for (const TotalizadorSped& t : kTotalizadoresSped) {
      const double valor = numeroApuracaoSped(z, t.coluna);
      // Totalizers that are zero or negative get no C420.
      if (valor <= 0) continue;
      TRegistroC420& c = r.RegistroC420.Novo();
      c.COD_TOT_PAR = QString::fromLatin1(t.codigo);
      c.VLR_ACUM_TOT = ValorSped(valor);
      c.NR_TOT = t.numero;
      c.DESCR_NR_TOT = QString::fromLatin1(t.descricao);
    }
    reducoes[textoApuracaoSped(z, "numeroserie")].push_back(std::move(r));
  }

  bc.RegistroC001().IND_MOV = 0;
  for (const EcfCupons& e : ecfs) {
    TRegistroC400& c400 = bc.NovoRegistroC400();
    c400.COD_MOD = QStringLiteral("2D");
    c400.ECF_MOD = e.Modelo;
    c400.ECF_FAB = e.Fabricacao;
    c400.ECF_CX = e.Usuario;
    // Two identifiers of the same printer are at work: reductions are found by its `numeroserie`,
    // the coupon sales below by its `numerofabricacao`. Both come from the printer's row in
    // `impfiscal`. A printer without reductions gets its C400 alone.
    for (const TRegistroC405& reducao : reducoes[e.Serie]) {
      // The copy brings along the C420 collected in the reduction, and the C490 created next go
      // under it.
      bc.NovoRegistroC405() = reducao;
      // Sales are written under a reduction of the same date, so the day of the lines has to equal
      // `datamovimento`.
      for (const TRegistroC490& a : vendasDoDia[{e.Fabricacao, reducao.DT_DOC}]) {
        bc.NovoRegistroC490() = a;
        // Turns ten-thousandths into centavos, rounding half up: 12.3456 is 123456, and (123456 +
        // 50) / 100 gives 1235. PreencherBlocoE later adds this total to the outgoing ICMS.
        execucao_.Acumuladores.IcmsCupons += (a.VL_ICMS.DezMilesimos + 50) / 100;
      }
    }
  }
}

void TPreenchimentoSpedDados::preencherResumoCupons(TConsulta& q) {
  TBloco_C& bc = sped_.Bloco_C();
  QStringList codigos;
  std::vector<TRegistroC495> resumo;
  // The units of the lines, and the items whose lines carry none (only
  // blanks): those take their product's.
  std::vector<QString> unidades;
  // `unidades` runs parallel to `resumo`, one entry per row, so both must be filled together for
  // the index used further down to match.
  QStringList semUnidade;
  // An empty text counts as blank too, since all_of is true for an empty range.
  const auto emBranco = [](const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char(' '); });
  };
  // The columns by their place in the select: a month's thousands of rows.
  for (q.First(); !q.Eof(); q.Next()) {
    TRegistroC495 r;
    r.ALIQ_ICMS = ValorSped(q.Fields(1).AsFloat());
    r.COD_ITEM = q.Fields(0).AsString();
    r.QTD = q.Fields(5).AsFloat();
    unidades.push_back(q.Fields(6).AsString());
    if (emBranco(unidades.back())) semUnidade << r.COD_ITEM;
    r.VL_ITEM = ValorSped(q.Fields(4).AsFloat());
    r.VL_DESC = ValorSped(q.Fields(3).AsFloat());
    r.VL_ACMO = ValorSped(q.Fields(2).AsFloat());
    if (!cadastros_.TemItem(r.COD_ITEM)) codigos << r.COD_ITEM;
    resumo.push_back(std::move(r));
  }
  if (resumo.empty()) return;
  lerUnidadesENaturezas();
  // One read for the items without a unit, each code as the lines carry it
  // matched to the company's products as the server compares codes.
  QHash<QString, QString> unidadeDoProduto;
  if (!semUnidade.isEmpty()) {
    // An item sold at several rates has one row per rate and would otherwise be asked for
    // repeatedly.
    semUnidade.removeDuplicates();
    QStringList codigosSql;
    // Each code becomes a one-row select, and the union of them forms the derived table x; naming
    // the column in the first select names it for the whole union.
    for (const QString& c : semUnidade)
      codigosSql << QStringLiteral("select ") + TextoSql(c) + (codigosSql.isEmpty() ? QStringLiteral(" as codigo") : QString());
    TConsulta u(&rede_);
    u.SetSQL(QStringLiteral("select x.codigo,(select max(e.unidade) from estoque e where e.codigo=x.codigo and "
                            "e.empresa=:empresa) from (") +
             codigosSql.join(QStringLiteral(" union all ")) + QStringLiteral(") x"));
    u.ParamByName(QStringLiteral("empresa")) = execucao_.EmpresaCaixa;
    u.Open();
    // The key is the code as the sale lines spell it, not as the product table does, so the exact
    // lookup by COD_ITEM below finds it even where the server matched the two loosely.
    for (; !u.Eof(); u.Next()) unidadeDoProduto.insert(u.Fields(0).AsString(), u.Fields(1).AsString());
  }
  // The units have to be in place before the last loop, which copies each record into the block.
  for (std::size_t i = 0; i < resumo.size(); ++i)
    resumo[i].UNID =
        codigoUnidade(emBranco(unidades[i]) ? unidadeDoProduto.value(resumo[i].COD_ITEM) : unidades[i]);
  if (!codigos.isEmpty()) lerProdutos(codigos);
  for (TRegistroC495& r : resumo) {
    AdicionarProduto(r.COD_ITEM);
    bc.NovoRegistroC495() = r;
  }
  bc.RegistroC001().IND_MOV = 0;
}
