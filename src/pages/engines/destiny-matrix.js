/* Destiny matrix: the basic square (four energies and the centre) of a birth
 * date, each a major arcanum 1..22.  Renders its own form into the calculator
 * mount, or binds to a form already on the page (ids dm-date, dm-go, dm-res).
 * Publishes no global. */
import { esc, textLookup, bindDateCalculator } from '../../calc-kit/index.js';

var ARCANA_COUNT = 22;
var POSITION_KEYS = ['p1', 'p2', 'p3', 'p4', 'center'];

var TEXTS = {
  ru: {
    arcana: {
      1: ['Маг', 'воля, действие, начало, ресурсы для реализации замыслов'],
      2: ['Верховная Жрица', 'интуиция, тайна, внутреннее знание, глубина'],
      3: ['Императрица', 'изобилие, творчество, забота, красота, женственность'],
      4: ['Император', 'власть, структура, стабильность, лидерство, порядок'],
      5: ['Иерофант', 'традиция, учение, наставничество, духовные законы'],
      6: ['Влюблённые', 'выбор, любовь, отношения, партнёрство, ценности'],
      7: ['Колесница', 'воля к победе, движение, целеустремлённость, контроль'],
      8: ['Сила', 'внутренняя сила, мужество, кротость, укрощение страстей'],
      9: ['Отшельник', 'мудрость, уединение, поиск смысла, наставник'],
      10: ['Колесо Фортуны', 'судьба, циклы, перемены, удача, кармический поворот'],
      11: ['Справедливость', 'баланс, честность, закон, причина и следствие, ответственность'],
      12: ['Повешенный', 'пауза, смена взгляда, принятие, духовный урок, жертва'],
      13: ['Смерть', 'трансформация, конец и начало, обновление, отпускание'],
      14: ['Умеренность', 'гармония, баланс, целительство, соединение противоположностей'],
      15: ['Дьявол', 'материя, страсти, зависимости, теневые желания, соблазн'],
      16: ['Башня', 'внезапные перемены, разрушение иллюзий, освобождение через кризис'],
      17: ['Звезда', 'надежда, вдохновение, исцеление, вера, дары свыше'],
      18: ['Луна', 'интуиция, иллюзии, подсознание, страхи, тайна'],
      19: ['Солнце', 'радость, успех, ясность, энергия жизни, признание'],
      20: ['Суд', 'пробуждение, переоценка, зов, второе рождение, освобождение'],
      21: ['Мир', 'завершение, целостность, реализация, гармония, успех цикла'],
      22: ['Шут', 'свобода, начало пути, спонтанность, вера, чистый потенциал']
    },
    positions: {
      p1: ['Ядро личности (зона комфорта)', 'Кто вы по сути, ваша природная энергия и то, где вам легко.'],
      p2: ['Врождённый портрет и таланты', 'Что дано от рождения, ваши способности и то, как вас видят.'],
      p3: ['Родовая программа и ресурсы', 'Что пришло по роду, ваши источники силы и денег.'],
      p4: ['Предназначение в отношениях', 'Кармические задачи, партнёрство, что прорабатывается через людей.'],
      center: ['Главная задача души (Комета)', 'Суть вашего предназначения — то, ради чего вы пришли.']
    },
    errDate: 'Укажите дату рождения.',
    centerCaption: 'Главная задача души (Комета)',
    note: 'Это базовый квадрат матрицы (4 энергии + центр). Полная матрица судьбы включает ещё диагонали (духовные и кармические программы), линию Небо–Земля и зоны денег/отношений/здоровья — их разбирают на консультации. Числа — старшие арканы Таро (1–22).',
    dateLabel: 'Дата рождения',
    button: 'Построить матрицу судьбы →'
  },
  en: {
    arcana: {
      1: ['The Magician', 'will, action, beginnings, resources to realise plans'],
      2: ['The High Priestess', 'intuition, mystery, inner knowing, depth'],
      3: ['The Empress', 'abundance, creativity, care, beauty, femininity'],
      4: ['The Emperor', 'authority, structure, stability, leadership, order'],
      5: ['The Hierophant', 'tradition, learning, mentorship, spiritual laws'],
      6: ['The Lovers', 'choice, love, relationships, partnership, values'],
      7: ['The Chariot', 'will to win, movement, determination, control'],
      8: ['Strength', 'inner strength, courage, gentleness, taming passions'],
      9: ['The Hermit', 'wisdom, solitude, search for meaning, mentor'],
      10: ['Wheel of Fortune', 'fate, cycles, change, luck, karmic turn'],
      11: ['Justice', 'balance, honesty, law, cause and effect, responsibility'],
      12: ['The Hanged Man', 'pause, new perspective, acceptance, spiritual lesson, sacrifice'],
      13: ['Death', 'transformation, ending and beginning, renewal, letting go'],
      14: ['Temperance', 'harmony, balance, healing, union of opposites'],
      15: ['The Devil', 'matter, passions, attachments, shadow desires, temptation'],
      16: ['The Tower', 'sudden change, broken illusions, liberation through crisis'],
      17: ['The Star', 'hope, inspiration, healing, faith, gifts from above'],
      18: ['The Moon', 'intuition, illusions, the subconscious, fears, mystery'],
      19: ['The Sun', 'joy, success, clarity, life energy, recognition'],
      20: ['Judgement', 'awakening, reassessment, calling, rebirth, release'],
      21: ['The World', 'completion, wholeness, fulfilment, harmony, a cycle well ended'],
      22: ['The Fool', 'freedom, the start of the path, spontaneity, faith, pure potential']
    },
    positions: {
      p1: ['Core of the personality (comfort zone)', 'Who you are at heart, your natural energy and where life feels easy.'],
      p2: ['Inborn portrait and talents', 'What you were given at birth, your abilities and how others see you.'],
      p3: ['Ancestral programme and resources', 'What came through your family line, your sources of strength and money.'],
      p4: ['Purpose in relationships', 'Karmic tasks, partnership, what you work through with people.'],
      center: ['The soul\u2019s main task (Comet)', 'The essence of your purpose — what you came here for.']
    },
    errDate: 'Enter your date of birth.',
    centerCaption: 'The soul\u2019s main task (Comet)',
    note: 'This is the basic square of the matrix (4 energies + centre). The full destiny matrix also includes the diagonals, the Sky–Earth line and the zones of money, relationships and health. The numbers are the major arcana of the Tarot (1–22).',
    dateLabel: 'Date of birth',
    button: 'Build the destiny matrix →'
  },
  es: {
    arcana: {
      1: ['El Mago', 'voluntad, acción, inicio, recursos para realizar los planes'],
      2: ['La Sacerdotisa', 'intuición, misterio, saber interior, profundidad'],
      3: ['La Emperatriz', 'abundancia, creatividad, cuidado, belleza, feminidad'],
      4: ['El Emperador', 'poder, estructura, estabilidad, liderazgo, orden'],
      5: ['El Hierofante', 'tradición, enseñanza, guía, leyes espirituales'],
      6: ['Los Enamorados', 'elección, amor, relaciones, pareja, valores'],
      7: ['El Carro', 'voluntad de vencer, movimiento, determinación, control'],
      8: ['La Fuerza', 'fuerza interior, valor, mansedumbre, dominio de las pasiones'],
      9: ['El Ermitaño', 'sabiduría, retiro, búsqueda de sentido, mentor'],
      10: ['La Rueda de la Fortuna', 'destino, ciclos, cambios, suerte, giro kármico'],
      11: ['La Justicia', 'equilibrio, honestidad, ley, causa y efecto, responsabilidad'],
      12: ['El Colgado', 'pausa, cambio de mirada, aceptación, lección espiritual, sacrificio'],
      13: ['La Muerte', 'transformación, fin y comienzo, renovación, soltar'],
      14: ['La Templanza', 'armonía, equilibrio, sanación, unión de opuestos'],
      15: ['El Diablo', 'materia, pasiones, dependencias, deseos ocultos, tentación'],
      16: ['La Torre', 'cambios repentinos, caída de ilusiones, liberación por la crisis'],
      17: ['La Estrella', 'esperanza, inspiración, sanación, fe, dones de lo alto'],
      18: ['La Luna', 'intuición, ilusiones, subconsciente, miedos, misterio'],
      19: ['El Sol', 'alegría, éxito, claridad, energía vital, reconocimiento'],
      20: ['El Juicio', 'despertar, revaloración, llamada, renacimiento, liberación'],
      21: ['El Mundo', 'culminación, plenitud, realización, armonía, ciclo logrado'],
      22: ['El Loco', 'libertad, inicio del camino, espontaneidad, fe, potencial puro']
    },
    positions: {
      p1: ['Núcleo de la personalidad (zona de confort)', 'Quién es usted en esencia, su energía natural y dónde todo le resulta fácil.'],
      p2: ['Retrato innato y talentos', 'Lo que recibió al nacer, sus capacidades y cómo le ven.'],
      p3: ['Programa familiar y recursos', 'Lo que llegó por su linaje, sus fuentes de fuerza y dinero.'],
      p4: ['Propósito en las relaciones', 'Tareas kármicas, pareja, lo que se trabaja a través de las personas.'],
      center: ['Tarea principal del alma (Cometa)', 'La esencia de su propósito: aquello para lo que vino.']
    },
    errDate: 'Indique la fecha de nacimiento.',
    centerCaption: 'Tarea principal del alma (Cometa)',
    note: 'Este es el cuadrado básico de la matriz (4 energías + centro). La matriz completa del destino incluye además las diagonales, la línea Cielo–Tierra y las zonas de dinero, relaciones y salud. Los números son los arcanos mayores del Tarot (1–22).',
    dateLabel: 'Fecha de nacimiento',
    button: 'Construir la matriz del destino →'
  },
  zh: {
    arcana: {
      1: ['魔术师', '意志、行动、开端、实现计划的资源'],
      2: ['女祭司', '直觉、奥秘、内在智慧、深度'],
      3: ['皇后', '丰盛、创造、关怀、美、女性力量'],
      4: ['皇帝', '权力、结构、稳定、领导、秩序'],
      5: ['教皇', '传统、教导、指引、精神法则'],
      6: ['恋人', '选择、爱情、关系、伴侣、价值观'],
      7: ['战车', '求胜意志、行动、决心、掌控'],
      8: ['力量', '内在力量、勇气、温柔、驯服激情'],
      9: ['隐士', '智慧、独处、寻找意义、导师'],
      10: ['命运之轮', '命运、循环、变化、好运、业力转折'],
      11: ['正义', '平衡、诚实、法则、因果、责任'],
      12: ['倒吊人', '暂停、转换视角、接纳、灵性课题、牺牲'],
      13: ['死神', '转化、结束与开始、更新、放下'],
      14: ['节制', '和谐、平衡、疗愈、对立的融合'],
      15: ['恶魔', '物质、欲望、依赖、阴影欲望、诱惑'],
      16: ['高塔', '突变、幻象破灭、危机中的解放'],
      17: ['星星', '希望、灵感、疗愈、信念、天赐'],
      18: ['月亮', '直觉、幻象、潜意识、恐惧、神秘'],
      19: ['太阳', '喜悦、成功、清晰、生命能量、认可'],
      20: ['审判', '觉醒、重新评估、召唤、重生、解脱'],
      21: ['世界', '圆满、完整、实现、和谐、周期的成功'],
      22: ['愚者', '自由、旅程的开始、自发、信念、纯粹潜能']
    },
    positions: {
      p1: ['人格核心（舒适区）', '你的本质、天然能量以及让你轻松自在的领域。'],
      p2: ['先天形象与天赋', '与生俱来的能力，以及别人眼中的你。'],
      p3: ['家族程序与资源', '来自家族的传承，你的力量与财富之源。'],
      p4: ['关系中的使命', '业力课题、伴侣关系，以及通过他人完成的功课。'],
      center: ['灵魂的主要任务（彗星）', '你使命的本质——你为何而来。']
    },
    errDate: '请输入出生日期。',
    centerCaption: '灵魂的主要任务（彗星）',
    note: '这是命运矩阵的基本方阵（4个能量 + 中心）。完整的命运矩阵还包括对角线、天地线以及金钱、关系与健康区域。数字为塔罗大阿尔卡纳（1–22）。',
    dateLabel: '出生日期',
    button: '生成命运矩阵 →'
  },
  hi: {
    arcana: {
      1: ['जादूगर', 'इच्छाशक्ति, कर्म, आरंभ, योजनाओं को साकार करने के साधन'],
      2: ['महापुजारिन', 'अंतर्ज्ञान, रहस्य, आंतरिक ज्ञान, गहराई'],
      3: ['महारानी', 'समृद्धि, सृजन, देखभाल, सौंदर्य, स्त्रीत्व'],
      4: ['सम्राट', 'सत्ता, संरचना, स्थिरता, नेतृत्व, व्यवस्था'],
      5: ['धर्मगुरु', 'परंपरा, शिक्षा, मार्गदर्शन, आध्यात्मिक नियम'],
      6: ['प्रेमी', 'चुनाव, प्रेम, संबंध, साझेदारी, मूल्य'],
      7: ['रथ', 'विजय की इच्छा, गति, दृढ़ संकल्प, नियंत्रण'],
      8: ['शक्ति', 'आंतरिक शक्ति, साहस, कोमलता, वासनाओं पर विजय'],
      9: ['संन्यासी', 'ज्ञान, एकांत, अर्थ की खोज, गुरु'],
      10: ['भाग्य चक्र', 'भाग्य, चक्र, परिवर्तन, सौभाग्य, कार्मिक मोड़'],
      11: ['न्याय', 'संतुलन, ईमानदारी, नियम, कारण और परिणाम, ज़िम्मेदारी'],
      12: ['लटका हुआ व्यक्ति', 'विराम, दृष्टि परिवर्तन, स्वीकृति, आध्यात्मिक पाठ, त्याग'],
      13: ['मृत्यु', 'रूपांतरण, अंत और आरंभ, नवीनीकरण, छोड़ना'],
      14: ['संयम', 'सामंजस्य, संतुलन, उपचार, विरोधों का मेल'],
      15: ['शैतान', 'भौतिकता, वासनाएँ, निर्भरता, छिपी इच्छाएँ, प्रलोभन'],
      16: ['मीनार', 'अचानक परिवर्तन, भ्रम का टूटना, संकट से मुक्ति'],
      17: ['तारा', 'आशा, प्रेरणा, उपचार, विश्वास, ऊपर से वरदान'],
      18: ['चंद्रमा', 'अंतर्ज्ञान, भ्रम, अवचेतन, भय, रहस्य'],
      19: ['सूर्य', 'आनंद, सफलता, स्पष्टता, जीवन ऊर्जा, मान्यता'],
      20: ['निर्णय', 'जागरण, पुनर्मूल्यांकन, पुकार, पुनर्जन्म, मुक्ति'],
      21: ['संसार', 'पूर्णता, समग्रता, सिद्धि, सामंजस्य, चक्र की सफलता'],
      22: ['मूर्ख', 'स्वतंत्रता, यात्रा का आरंभ, सहजता, विश्वास, शुद्ध संभावना']
    },
    positions: {
      p1: ['व्यक्तित्व का केंद्र (आराम क्षेत्र)', 'आप मूल रूप से कौन हैं, आपकी स्वाभाविक ऊर्जा और जहाँ आपको सहजता है।'],
      p2: ['जन्मजात चित्र और प्रतिभाएँ', 'जन्म से मिली क्षमताएँ और लोग आपको कैसे देखते हैं।'],
      p3: ['वंश का कार्यक्रम और संसाधन', 'वंश से जो आया, आपकी शक्ति और धन के स्रोत।'],
      p4: ['संबंधों में उद्देश्य', 'कार्मिक कार्य, साझेदारी, जो लोगों के माध्यम से सीखा जाता है।'],
      center: ['आत्मा का मुख्य कार्य (धूमकेतु)', 'आपके उद्देश्य का सार — जिसके लिए आप आए हैं।']
    },
    errDate: 'जन्म तिथि दर्ज करें।',
    centerCaption: 'आत्मा का मुख्य कार्य (धूमकेतु)',
    note: 'यह मैट्रिक्स का मूल वर्ग है (4 ऊर्जाएँ + केंद्र)। पूर्ण भाग्य मैट्रिक्स में विकर्ण, आकाश–पृथ्वी रेखा तथा धन, संबंध और स्वास्थ्य के क्षेत्र भी होते हैं। अंक टैरो के प्रमुख आर्काना (1–22) हैं।',
    dateLabel: 'जन्म तिथि',
    button: 'भाग्य मैट्रिक्स बनाएँ →'
  }
};

var t = textLookup(TEXTS, '');

// Arcanum reduction subtracts 22 (23 -> 1, 44 -> 22); it never sums digits.
function arcanum(n) {
  while (n > ARCANA_COUNT) n -= ARCANA_COUNT;
  return n;
}

function digitSum(n) {
  var s = 0;
  String(n).replace(/\d/g, function (d) { s += +d; return d; });
  return s;
}

function square(dateText) {
  var parts = String(dateText).split('-');
  var y = parseInt(parts[0], 10) || 0;
  var m = parseInt(parts[1], 10) || 0;
  var d = parseInt(parts[2], 10) || 0;
  var p1 = arcanum(d);
  var p2 = arcanum(m);
  var p3 = arcanum(digitSum(y));
  var p4 = arcanum(p1 + p2 + p3);
  var center = arcanum(p1 + p2 + p3 + p4);
  return { p1: p1, p2: p2, p3: p3, p4: p4, center: center };
}

function reading(sq) {
  var c = t('arcana', sq.center) || [String(sq.center), ''];
  var html = '<div class="dm-center"><span class="dm-big">' + esc(sq.center) + '</span> <div><div class="dm-t">' +
    esc(c[0]) + '</div>\n<div class="dm-s">' + esc(t('centerCaption')) + '</div></div></div>\n<div class="dm-list">';
  for (var i = 0; i < POSITION_KEYS.length; i++) {
    var key = POSITION_KEYS[i];
    var n = sq[key];
    var a = t('arcana', n) || [String(n), ''];
    var pos = t('positions', key) || ['', ''];
    html += '<div class="dm-item' + (key === 'center' ? ' dm-item-c' : '') + '"><span class="dm-num">' + esc(n) +
      '</span> <div class="dm-body"><div>' + esc(pos[0]) + ' — <b class="dm-pt">' + esc(a[0]) + '</b></div>\n' +
      '<div class="dm-pd">' + esc(a[1]) + '</div>\n<div class="dm-pos">' + esc(pos[1]) + '</div></div></div>\n';
  }
  return html + '</div><p class="dm-note">' + esc(t('note')) + '</p>';
}

bindDateCalculator({
  prefix: 'dm',
  t: t,
  render: function (date) { return reading(square(date)); }
});
