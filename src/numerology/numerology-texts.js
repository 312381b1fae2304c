// Interpretation texts of the numerology engine: titles, life-path
// profiles (e essence, s strengths, w weaknesses, c career, l relationships,
// h health, ch main challenge, a advice), role phrases, personal years and
// interface labels. Russian is the default; the other tables are chosen by
// the document language and fall back to Russian entry by entry.

export const RU = {
  titles: {
    1: 'Лидер', 2: 'Дипломат', 3: 'Творец', 4: 'Строитель', 5: 'Искатель',
    6: 'Опекун', 7: 'Мыслитель', 8: 'Магнат', 9: 'Гуманист',
    11: 'Мастер-интуит', 22: 'Мастер-строитель', 33: 'Мастер-учитель'
  },
  // Life-path profiles: e essence, s strengths, w weaknesses, c career,
  // l relationships, h health, ch main challenge, a advice.
  lp: {
    1: {
      e: 'Число воли и инициативы. Вы рождены вести, а не следовать: своя идея, свой путь, свой темп.',
      s: 'Решительность, самостоятельность, лидерство, воля к результату.',
      w: 'Упрямство, эгоцентризм, нетерпимость к чужому мнению, одиночество на вершине.',
      c: 'Предпринимательство, руководство, стартапы, спорт, всё, где вы первый.',
      l: 'Нужен партнёр, уважающий вашу независимость; опасность — подавлять близкого.',
      h: 'Голова, сердце, давление — следите за перегрузками и гневом.',
      ch: 'Научиться слушать и делегировать, не путать лидерство с диктатом.',
      a: 'Начинайте своё дело — вы созданы вести. Но сила растёт через уважение к другим.'
    },
    2: {
      e: 'Число союза и чувствования. Ваша сила — не давить, а соединять, сглаживать, поддерживать.',
      s: 'Такт, эмпатия, терпение, умение слушать и договариваться.',
      w: 'Нерешительность, зависимость от чужого мнения, обидчивость, страх конфликта.',
      c: 'Переговоры, психология, дипломатия, медицина, работа в паре и в команде.',
      l: 'Вы созданы для союза; важно не растворяться в партнёре и не молчать о своих нуждах.',
      h: 'Нервная система, желудок, гормональный фон — берегитесь накопленных обид и стресса.',
      ch: 'Научиться говорить «нет» и принимать решения без оглядки на всех.',
      a: 'Соединяйте людей — в этом ваш дар. Но помните, что ваше мнение тоже важно.'
    },
    3: {
      e: 'Число самовыражения и радости. Вы заражаете энергией, словом, образом, творчеством.',
      s: 'Обаяние, красноречие, фантазия, оптимизм, лёгкость в общении.',
      w: 'Разбросанность, поверхностность, болтливость, бросание дел на полпути.',
      c: 'Искусство, сцена, журналистика, реклама, блогинг, преподавание, всё, где нужен голос.',
      l: 'Нужны лёгкость, игра и восхищение; опасность — ревность и несерьёзность.',
      h: 'Горло, голос, кожа, нервное истощение от суеты — соблюдайте режим.',
      ch: 'Научиться доводить начатое до конца и направлять талант в одно русло.',
      a: 'Творите и говорите — мир ждёт вашего голоса. Но дисциплина превращает искру в пламя.'
    },
    4: {
      e: 'Число порядка и труда. Вы строите надёжное, шаг за шагом, там где другие бросают.',
      s: 'Надёжность, трудолюбие, системность, честность, практичность.',
      w: 'Консерватизм, жёсткость, педантизм, страх перемен, трудоголизм.',
      c: 'Инженерия, строительство, финансы, управление процессами, ремесло, право.',
      l: 'Вы верный и заботливый партнёр; опасность — сухость и излишний контроль.',
      h: 'Спина, суставы, кости, мышечные зажимы — чередуйте труд и отдых.',
      ch: 'Научиться гибкости и доверять переменам, а не только плану.',
      a: 'Стройте основательно — ваш фундамент переживёт моду. Но оставляйте место для радости.'
    },
    5: {
      e: 'Число свободы и перемен. Вам тесно в рамках — вы живёте движением, опытом, новизной.',
      s: 'Гибкость, любознательность, смелость, находчивость, талант продавать идеи.',
      w: 'Непостоянство, импульсивность, нетерпение, склонность к излишествам.',
      c: 'Путешествия, продажи, медиа, маркетинг, свободные профессии, всё, где есть движение.',
      l: 'Нужны свобода и новизна; опасность — бегство от обязательств и скука в рутине.',
      h: 'Нервная система, печень, зависимости — берегитесь излишеств и недосыпа.',
      ch: 'Научиться постоянству и видеть ценность в глубине, а не только в новизне.',
      a: 'Ищите опыт и перемены — это ваша стихия. Но свобода крепнет, когда есть на что опереться.'
    },
    6: {
      e: 'Число заботы и ответственности. Вы держите на себе дом, людей, гармонию, красоту.',
      s: 'Заботливость, верность, чувство прекрасного, ответственность, умение создавать уют.',
      w: 'Гиперопека, жертвенность, склонность контролировать близких, обидчивость.',
      c: 'Медицина, педагогика, дизайн, красота, социальная работа, семейное дело.',
      l: 'Семья — центр вашего мира; опасность — растворяться в других и ждать благодарности.',
      h: 'Сердце, горло, обмен веществ — не забывайте заботиться о себе.',
      ch: 'Научиться заботиться без контроля и отдавать без ожидания награды.',
      a: 'Создавайте гармонию вокруг — вы в этом мастер. Но начните с заботы о себе.'
    },
    7: {
      e: 'Число мысли и глубины. Вы ищете суть, а не поверхность: анализ, смысл, истину.',
      s: 'Аналитический ум, интуиция, глубина, независимость суждений, тяга к знанию.',
      w: 'Замкнутость, скептицизм, отстранённость, высокомерие, склонность к одиночеству.',
      c: 'Наука, исследования, аналитика, IT, философия, психология, эзотерика.',
      l: 'Нужен партнёр, уважающий ваше личное пространство; опасность — холодность.',
      h: 'Нервная система, бессонница, истощение от переживаний — нужны тишина и природа.',
      ch: 'Научиться доверять людям и делиться своими открытиями с миром.',
      a: 'Углубляйтесь — ваши ответы ценны. Но знание оживает, когда его передают другим.'
    },
    8: {
      e: 'Число власти и материи. Вы способны управлять большими ресурсами, деньгами, людьми.',
      s: 'Деловая хватка, амбициозность, выносливость, стратегическое мышление, авторитет.',
      w: 'Властность, материализм, жёсткость, склонность к трудоголизму и контролю.',
      c: 'Бизнес, финансы, управление, инвестиции, юриспруденция, крупные проекты.',
      l: 'Вы надёжная опора для близких; опасность — мерить любовь деньгами и властью.',
      h: 'Давление, сердце, позвоночник, стресс от ответственности — учитесь отпускать.',
      ch: 'Научиться использовать власть честно и помнить о балансе материального и духовного.',
      a: 'Берите ответственность за большое — вам это по силам. Но богатство множится щедростью.'
    },
    9: {
      e: 'Число завершения и человечности. Вы мыслите шире себя — идеи, служение, общее благо.',
      s: 'Великодушие, сострадание, широта взглядов, идеализм, творческий дар.',
      w: 'Жертвенность, разочарование в людях, рассеянность, трудности с отпусканием прошлого.',
      c: 'Благотворительность, медицина, искусство, образование, международные проекты.',
      l: 'Вы любите широко и щедро; опасность — жить чужими проблемами и забывать о своих.',
      h: 'Иммунитет, нервная система, эмоциональное выгорание — восстанавливайтесь вовремя.',
      ch: 'Научиться завершать циклы и отпускать, не теряя веры в людей.',
      a: 'Служите большему, чем вы сами — в этом ваш путь. Но не забывайте наполнять себя.'
    },
    11: {
      e: 'Мастер-число интуиции (фундамент 2). Повышенная чувствительность, вдохновение, роль проводника идей.',
      s: 'Сильная интуиция, вдохновение, духовная чуткость, дар вдохновлять других.',
      w: 'Нервное напряжение, тревожность, непрактичность, резкие перепады настроения.',
      c: 'Психология, искусство, духовные практики, наставничество, всё, где нужен свет идеи.',
      l: 'Нужен чуткий партнёр, способный выдерживать вашу глубину; опасность — идеализация.',
      h: 'Нервная система, сон, переутомление — заземляйтесь телом и природой.',
      ch: 'Научиться заземлять вдохновение и опираться на фундамент двойки — терпение и союз.',
      a: 'Доверяйте интуиции — она ведёт точно. Но воплощайте видения простыми шагами.'
    },
    22: {
      e: 'Мастер-число строителя (фундамент 4). Способность воплощать большие идеи в материальную реальность.',
      s: 'Масштабное видение, практичность, организаторский дар, упорство в больших делах.',
      w: 'Давление собственного потенциала, перфекционизм, страх не справиться, властность.',
      c: 'Крупный бизнес, архитектура, управление системами, политика, создание институтов.',
      l: 'Вы опора для многих; опасность — отдавать всё делу и забывать о близких.',
      h: 'Спина, сердце, перегрузки от ответственности — нужен ритм работы и отдыха.',
      ch: 'Научиться не бояться масштаба и опираться на фундамент четвёрки — порядок и труд.',
      a: 'Стройте то, что переживёт вас. Но двигайтесь шаг за шагом и делитесь нагрузкой.'
    },
    33: {
      e: 'Мастер-число учителя (фундамент 6). Служение через любовь, исцеление, наставничество высшего порядка.',
      s: 'Безусловная любовь, сострадание, дар исцеления и наставничества, мудрость сердца.',
      w: 'Полное самопожертвование, взваливание чужой боли на себя, гиперответственность.',
      c: 'Целительство, педагогика, психотерапия, духовное наставничество, благотворительность.',
      l: 'Вы любите глубоко и жертвенно; опасность — спасать вместо того, чтобы любить.',
      h: 'Сердце, иммунитет, эмоциональное выгорание — наполняйте себя прежде других.',
      ch: 'Научиться служить без самоотречения и опираться на фундамент шестёрки — заботу и гармонию.',
      a: 'Учите и исцеляйте любовью — это ваше призвание. Но свет сильнее, когда вы сами в ресурсе.'
    }
  },
  roles: {
    expression: {
      1: 'вы проявляетесь как лидер и первопроходец',
      2: 'вы проявляетесь как миротворец и надёжный партнёр',
      3: 'вы проявляетесь как творец и вдохновенный рассказчик',
      4: 'вы проявляетесь как строитель и организатор',
      5: 'вы проявляетесь как искатель и проводник перемен',
      6: 'вы проявляетесь как опекун и хранитель гармонии',
      7: 'вы проявляетесь как мыслитель и исследователь',
      8: 'вы проявляетесь как управленец и созидатель достатка',
      9: 'вы проявляетесь как гуманист и наставник',
      11: 'вы проявляетесь как вдохновитель и проводник',
      22: 'вы проявляетесь как строитель больших систем',
      33: 'вы проявляетесь как учитель и целитель'
    },
    soul: {
      1: 'в глубине вы хотите быть первым и свободным',
      2: 'в глубине вы хотите любви, союза и покоя',
      3: 'в глубине вы хотите радости и самовыражения',
      4: 'в глубине вы хотите стабильности и порядка',
      5: 'в глубине вы хотите свободы и новых впечатлений',
      6: 'в глубине вы хотите заботиться и быть нужным',
      7: 'в глубине вы хотите понять суть вещей',
      8: 'в глубине вы хотите признания и влияния',
      9: 'в глубине вы хотите служить людям и миру',
      11: 'в глубине вы хотите нести свет и вдохновение',
      22: 'в глубине вы хотите оставить след на века',
      33: 'ваше сердце хочет исцелять любовью'
    },
    personality: {
      1: 'внешне вы производите впечатление сильного и независимого человека',
      2: 'внешне вы производите впечатление мягкого и доброжелательного человека',
      3: 'внешне вы производите впечатление яркого и обаятельного человека',
      4: 'внешне вы производите впечатление надёжного и основательного человека',
      5: 'внешне вы производите впечатление живого и свободолюбивого человека',
      6: 'внешне вы производите впечатление тёплого и заботливого человека',
      7: 'внешне вы производите впечатление сдержанного и загадочного человека',
      8: 'внешне вы производите впечатление уверенного и влиятельного человека',
      9: 'внешне вы производите впечатление мудрого и великодушного человека',
      11: 'внешне вы производите впечатление тонкого и вдохновенного человека',
      22: 'внешне вы производите впечатление масштабного и собранного человека',
      33: 'внешне вы производите впечатление светлого и принимающего человека'
    }
  },
  py: {
    1: 'Год начала и посева. Новый цикл, свежие проекты, самостоятельность. Смело начинайте — заложенное сейчас определит следующие 9 лет.',
    2: 'Год терпения и союзов. Ростки набирают силу не спеша, важны партнёрство и дипломатия. Не торопите события — слушайте и договаривайтесь.',
    3: 'Год самовыражения и радости. Общение, творчество, новые знакомства и лёгкость. Заявляйте о себе, но не распыляйтесь.',
    4: 'Год труда и фундамента. Время порядка, дисциплины и основательной работы. Стройте шаг за шагом — усилия окупятся.',
    5: 'Год перемен и свободы. Поездки, неожиданные повороты, новые возможности. Будьте гибки и открыты — но не теряйте голову.',
    6: 'Год семьи и ответственности. Дом, близкие, забота и обязательства выходят на первый план. Создавайте гармонию и помогайте тем, кто рядом.',
    7: 'Год осмысления и внутренней работы. Учёба, анализ, духовный поиск, больше времени наедине с собой. Не гонитесь за внешним — ищите суть.',
    8: 'Год силы и результатов. Деньги, карьера, власть и признание — время пожинать плоды. Действуйте решительно и честно.',
    9: 'Год завершения и освобождения. Подведение итогов, отпускание старого, прощание с лишним. Закрывайте циклы — впереди новое начало.'
  },
  ui: {
    errDate: 'Укажите дату рождения.',
    lifePathTitle: 'Число жизненного пути — ',
    rawSum: 'Сумма цифр даты: ',
    strengths: 'Сильные стороны',
    weaknesses: 'Слабые стороны',
    career: 'Карьера и сферы',
    relationships: 'Отношения',
    health: 'Здоровье',
    challenge: 'Главный вызов',
    advice: 'Совет:',
    byName: 'Числа по имени',
    expression: 'Выражение (судьбы)',
    soul: 'Число души',
    personality: 'Число личности',
    addName: 'Добавьте имя выше — и появятся числа выражения, души и личности.',
    personalYear: 'Личный год',
    dayLabel: 'Число дня рождения',
    dayText: 'Врождённый талант — дополнительная краска к числу пути.'
  }
};

// ---- Other languages (selected by the document's lang attribute) ------
// Entries missing here fall back to the Russian table.
export const I18N = {
  en: {
    titles: {
      1: 'Leader', 2: 'Diplomat', 3: 'Creator', 4: 'Builder', 5: 'Seeker',
      6: 'Guardian', 7: 'Thinker', 8: 'Magnate', 9: 'Humanitarian',
      11: 'Master Intuitive', 22: 'Master Builder', 33: 'Master Teacher'
    },
    lp: {
      1: {
        e: 'The number of will and initiative. You were born to lead, not to follow: your own idea, your own path, your own pace.',
        s: 'Determination, independence, leadership, drive to get results.',
        w: 'Stubbornness, self-centredness, intolerance of other views, loneliness at the top.',
        c: 'Entrepreneurship, management, start-ups, sport, anything where you come first.',
        l: 'You need a partner who respects your independence; the danger is overpowering the one you love.',
        h: 'Head, heart, blood pressure — watch for overload and anger.',
        ch: 'Learn to listen and delegate; do not mistake leadership for dictatorship.',
        a: 'Start your own thing — you were made to lead. But strength grows through respect for others.'
      },
      2: {
        e: 'The number of union and feeling. Your strength is not to push but to connect, smooth and support.',
        s: 'Tact, empathy, patience, the gift of listening and reaching agreement.',
        w: 'Indecision, dependence on others\u2019 opinions, touchiness, fear of conflict.',
        c: 'Negotiation, psychology, diplomacy, medicine, work in pairs and teams.',
        l: 'You are made for partnership; do not dissolve in the other or keep silent about your needs.',
        h: 'Nervous system, stomach, hormones — beware of stored-up hurt and stress.',
        ch: 'Learn to say no and to decide without looking back at everyone.',
        a: 'Bring people together — that is your gift. But remember that your opinion matters too.'
      },
      3: {
        e: 'The number of self-expression and joy. You inspire others with energy, words, images and creativity.',
        s: 'Charm, eloquence, imagination, optimism, ease with people.',
        w: 'Scattered energy, superficiality, talkativeness, dropping things halfway.',
        c: 'Art, stage, journalism, advertising, blogging, teaching, anything that needs a voice.',
        l: 'You need lightness, play and admiration; the danger is jealousy and lack of seriousness.',
        h: 'Throat, voice, skin, nervous exhaustion from bustle — keep a routine.',
        ch: 'Learn to finish what you start and channel your talent in one direction.',
        a: 'Create and speak — the world is waiting for your voice. But discipline turns a spark into a flame.'
      },
      4: {
        e: 'The number of order and work. You build what lasts, step by step, where others give up.',
        s: 'Reliability, diligence, method, honesty, practicality.',
        w: 'Conservatism, rigidity, pedantry, fear of change, workaholism.',
        c: 'Engineering, construction, finance, process management, crafts, law.',
        l: 'You are a loyal and caring partner; the danger is dryness and too much control.',
        h: 'Back, joints, bones, muscle tension — alternate work and rest.',
        ch: 'Learn flexibility and trust change, not only the plan.',
        a: 'Build thoroughly — your foundation will outlast fashion. But leave room for joy.'
      },
      5: {
        e: 'The number of freedom and change. Limits feel tight — you live by movement, experience and novelty.',
        s: 'Flexibility, curiosity, courage, resourcefulness, a talent for selling ideas.',
        w: 'Inconstancy, impulsiveness, impatience, a taste for excess.',
        c: 'Travel, sales, media, marketing, freelance work, anything that moves.',
        l: 'You need freedom and novelty; the danger is running from commitment and boredom in routine.',
        h: 'Nervous system, liver, dependencies — beware of excess and lack of sleep.',
        ch: 'Learn constancy and see the value of depth, not only of novelty.',
        a: 'Seek experience and change — that is your element. But freedom grows stronger with something to lean on.'
      },
      6: {
        e: 'The number of care and responsibility. You hold home, people, harmony and beauty together.',
        s: 'Caring, loyalty, a sense of beauty, responsibility, the gift of making a home.',
        w: 'Overprotection, self-sacrifice, controlling loved ones, touchiness.',
        c: 'Medicine, teaching, design, beauty, social work, a family business.',
        l: 'Family is the centre of your world; the danger is losing yourself in others and expecting gratitude.',
        h: 'Heart, throat, metabolism — do not forget to care for yourself.',
        ch: 'Learn to care without control and to give without expecting a reward.',
        a: 'Create harmony around you — you are a master of it. But begin by caring for yourself.'
      },
      7: {
        e: 'The number of thought and depth. You look for the essence, not the surface: analysis, meaning, truth.',
        s: 'Analytical mind, intuition, depth, independent judgement, thirst for knowledge.',
        w: 'Reserve, scepticism, detachment, arrogance, a tendency to isolation.',
        c: 'Science, research, analytics, IT, philosophy, psychology, esoterics.',
        l: 'You need a partner who respects your personal space; the danger is coldness.',
        h: 'Nervous system, insomnia, exhaustion from worry — you need silence and nature.',
        ch: 'Learn to trust people and share your discoveries with the world.',
        a: 'Go deep — your answers are valuable. But knowledge comes alive when it is passed on.'
      },
      8: {
        e: 'The number of power and matter. You can manage great resources, money and people.',
        s: 'Business sense, ambition, stamina, strategic thinking, authority.',
        w: 'Domineering, materialism, harshness, a tendency to overwork and control.',
        c: 'Business, finance, management, investment, law, large projects.',
        l: 'You are a reliable support for your loved ones; the danger is measuring love by money and power.',
        h: 'Blood pressure, heart, spine, stress from responsibility — learn to let go.',
        ch: 'Learn to use power honestly and keep the balance of the material and the spiritual.',
        a: 'Take responsibility for big things — you can carry it. But wealth multiplies through generosity.'
      },
      9: {
        e: 'The number of completion and humanity. You think beyond yourself — ideas, service, the common good.',
        s: 'Generosity, compassion, broad views, idealism, creative gift.',
        w: 'Self-sacrifice, disappointment in people, absent-mindedness, trouble letting go of the past.',
        c: 'Charity, medicine, art, education, international projects.',
        l: 'You love widely and generously; the danger is living other people\u2019s problems and forgetting your own.',
        h: 'Immunity, nervous system, emotional burnout — recover in time.',
        ch: 'Learn to close cycles and let go without losing faith in people.',
        a: 'Serve something larger than yourself — that is your path. But do not forget to refill your own cup.'
      },
      11: {
        e: 'Master number of intuition (foundation 2). Heightened sensitivity, inspiration, a channel for ideas.',
        s: 'Strong intuition, inspiration, spiritual sensitivity, the gift of inspiring others.',
        w: 'Nervous tension, anxiety, impracticality, sharp mood swings.',
        c: 'Psychology, art, spiritual practice, mentoring, anything that needs the light of an idea.',
        l: 'You need a sensitive partner who can hold your depth; the danger is idealisation.',
        h: 'Nervous system, sleep, overfatigue — ground yourself through the body and nature.',
        ch: 'Learn to ground inspiration and lean on the foundation of the 2: patience and union.',
        a: 'Trust your intuition — it leads true. But turn visions into simple steps.'
      },
      22: {
        e: 'Master number of the builder (foundation 4). The ability to turn great ideas into material reality.',
        s: 'Large-scale vision, practicality, organising talent, persistence in big undertakings.',
        w: 'The pressure of your own potential, perfectionism, fear of failing, domineering.',
        c: 'Big business, architecture, systems management, politics, building institutions.',
        l: 'Many lean on you; the danger is giving everything to the cause and forgetting your loved ones.',
        h: 'Back, heart, overload from responsibility — you need a rhythm of work and rest.',
        ch: 'Learn not to fear the scale and to lean on the foundation of the 4: order and work.',
        a: 'Build what will outlive you. But go step by step and share the load.'
      },
      33: {
        e: 'Master number of the teacher (foundation 6). Service through love, healing and guidance of the highest order.',
        s: 'Unconditional love, compassion, the gift of healing and mentoring, wisdom of the heart.',
        w: 'Total self-sacrifice, taking on other people\u2019s pain, excessive responsibility.',
        c: 'Healing, teaching, psychotherapy, spiritual mentoring, charity.',
        l: 'You love deeply and selflessly; the danger is rescuing instead of loving.',
        h: 'Heart, immunity, emotional burnout — fill yourself before others.',
        ch: 'Learn to serve without self-denial and to lean on the foundation of the 6: care and harmony.',
        a: 'Teach and heal with love — that is your calling. But the light is stronger when you are in balance.'
      }
    },
    roles: {
      expression: {
        1: 'you show yourself as a leader and pioneer', 2: 'you show yourself as a peacemaker and reliable partner',
        3: 'you show yourself as a creator and inspired storyteller', 4: 'you show yourself as a builder and organiser',
        5: 'you show yourself as a seeker and agent of change', 6: 'you show yourself as a guardian of harmony',
        7: 'you show yourself as a thinker and researcher', 8: 'you show yourself as a manager and creator of wealth',
        9: 'you show yourself as a humanitarian and mentor', 11: 'you show yourself as an inspirer and guide',
        22: 'you show yourself as a builder of great systems', 33: 'you show yourself as a teacher and healer'
      },
      soul: {
        1: 'deep inside you want to be first and free', 2: 'deep inside you want love, union and peace',
        3: 'deep inside you want joy and self-expression', 4: 'deep inside you want stability and order',
        5: 'deep inside you want freedom and new impressions', 6: 'deep inside you want to care and be needed',
        7: 'deep inside you want to understand the essence of things', 8: 'deep inside you want recognition and influence',
        9: 'deep inside you want to serve people and the world', 11: 'deep inside you want to carry light and inspiration',
        22: 'deep inside you want to leave a lasting mark', 33: 'your heart wants to heal with love'
      },
      personality: {
        1: 'outwardly you come across as strong and independent', 2: 'outwardly you come across as gentle and kind',
        3: 'outwardly you come across as bright and charming', 4: 'outwardly you come across as reliable and solid',
        5: 'outwardly you come across as lively and freedom-loving', 6: 'outwardly you come across as warm and caring',
        7: 'outwardly you come across as reserved and mysterious', 8: 'outwardly you come across as confident and influential',
        9: 'outwardly you come across as wise and generous', 11: 'outwardly you come across as subtle and inspired',
        22: 'outwardly you come across as focused and large-scale', 33: 'outwardly you come across as radiant and accepting'
      }
    },
    py: {
      1: 'A year of beginnings and sowing. A new cycle, fresh projects, independence. Start boldly — what you plant now shapes the next 9 years.',
      2: 'A year of patience and partnerships. Seeds grow slowly; cooperation and diplomacy matter. Do not rush — listen and negotiate.',
      3: 'A year of self-expression and joy. Communication, creativity, new acquaintances. Speak up, but do not scatter yourself.',
      4: 'A year of work and foundations. Time for order, discipline and solid effort. Build step by step — it will pay off.',
      5: 'A year of change and freedom. Travel, unexpected turns, new chances. Stay flexible and open — but keep your head.',
      6: 'A year of family and responsibility. Home, loved ones and duties come first. Create harmony and help those around you.',
      7: 'A year of reflection and inner work. Study, analysis, spiritual search, time alone. Look for the essence, not the show.',
      8: 'A year of power and results. Money, career and recognition — time to reap. Act decisively and honestly.',
      9: 'A year of completion and release. Sum up, let go of the old, clear the space. Close the cycles — a new beginning is ahead.'
    },
    ui: {
      errDate: 'Enter your date of birth.', lifePathTitle: 'Life path number — ', rawSum: 'Sum of the date digits: ',
      strengths: 'Strengths', weaknesses: 'Weaknesses', career: 'Career and fields', relationships: 'Relationships',
      health: 'Health', challenge: 'Main challenge', advice: 'Advice:', byName: 'Numbers of the name',
      expression: 'Expression (destiny)', soul: 'Soul number', personality: 'Personality number',
      addName: 'Add your name above to see the expression, soul and personality numbers.',
      personalYear: 'Personal year', dayLabel: 'Birthday number', dayText: 'An innate talent — an extra colour to the life path.'
    }
  },
  es: {
    titles: {
      1: 'Líder', 2: 'Diplomático', 3: 'Creador', 4: 'Constructor', 5: 'Buscador',
      6: 'Protector', 7: 'Pensador', 8: 'Magnate', 9: 'Humanista',
      11: 'Maestro intuitivo', 22: 'Maestro constructor', 33: 'Maestro maestro'
    },
    lp: {
      1: { e: 'El número de la voluntad y la iniciativa. Naciste para guiar, no para seguir: tu idea, tu camino, tu ritmo.' },
      2: { e: 'El número de la unión y la sensibilidad. Tu fuerza no es presionar, sino unir, suavizar y apoyar.' },
      3: { e: 'El número de la expresión y la alegría. Contagias energía con la palabra, la imagen y la creatividad.' },
      4: { e: 'El número del orden y el trabajo. Construyes lo sólido, paso a paso, donde otros abandonan.' },
      5: { e: 'El número de la libertad y el cambio. Los límites te quedan estrechos: vives del movimiento, la experiencia y lo nuevo.' },
      6: { e: 'El número del cuidado y la responsabilidad. Sostienes el hogar, a las personas, la armonía y la belleza.' },
      7: { e: 'El número del pensamiento y la profundidad. Buscas la esencia y no la superficie: análisis, sentido, verdad.' },
      8: { e: 'El número del poder y la materia. Puedes gestionar grandes recursos, dinero y personas.' },
      9: { e: 'El número de la culminación y la humanidad. Piensas más allá de ti: ideas, servicio, bien común.' },
      11: { e: 'Número maestro de la intuición (base 2). Sensibilidad aguda, inspiración, canal de ideas.' },
      22: { e: 'Número maestro del constructor (base 4). Capacidad de convertir grandes ideas en realidad material.' },
      33: { e: 'Número maestro del maestro (base 6). Servicio a través del amor, la sanación y la guía del más alto nivel.' }
    },
    roles: {
      expression: {
        1: 'te manifiestas como líder y pionero',
        2: 'te manifiestas como pacificador y compañero fiable',
        3: 'te manifiestas como creador y narrador inspirado',
        4: 'te manifiestas como constructor y organizador',
        5: 'te manifiestas como buscador y agente de cambio',
        6: 'te manifiestas como protector de la armonía',
        7: 'te manifiestas como pensador e investigador',
        8: 'te manifiestas como gestor y creador de riqueza',
        9: 'te manifiestas como humanista y mentor',
        11: 'te manifiestas como inspirador y guía',
        22: 'te manifiestas como constructor de grandes sistemas',
        33: 'te manifiestas como maestro y sanador'
      },
      soul: {
        1: 'en el fondo quieres ser el primero y libre',
        2: 'en el fondo quieres amor, unión y paz',
        3: 'en el fondo quieres alegría y expresión',
        4: 'en el fondo quieres estabilidad y orden',
        5: 'en el fondo quieres libertad y nuevas impresiones',
        6: 'en el fondo quieres cuidar y sentirte necesario',
        7: 'en el fondo quieres comprender la esencia de las cosas',
        8: 'en el fondo quieres reconocimiento e influencia',
        9: 'en el fondo quieres servir a las personas y al mundo',
        11: 'en el fondo quieres llevar luz e inspiración',
        22: 'en el fondo quieres dejar una huella duradera',
        33: 'tu corazón quiere sanar con amor'
      },
      personality: {
        1: 'por fuera das la impresión de una persona fuerte e independiente',
        2: 'por fuera das la impresión de una persona suave y amable',
        3: 'por fuera das la impresión de una persona brillante y encantadora',
        4: 'por fuera das la impresión de una persona fiable y sólida',
        5: 'por fuera das la impresión de una persona viva y amante de la libertad',
        6: 'por fuera das la impresión de una persona cálida y atenta',
        7: 'por fuera das la impresión de una persona reservada y enigmática',
        8: 'por fuera das la impresión de una persona segura e influyente',
        9: 'por fuera das la impresión de una persona sabia y generosa',
        11: 'por fuera das la impresión de una persona sutil e inspirada',
        22: 'por fuera das la impresión de una persona centrada y de gran escala',
        33: 'por fuera das la impresión de una persona luminosa y acogedora'
      }
    },
    py: {
      1: 'Año de comienzos y siembra. Nuevo ciclo, proyectos frescos, independencia. Empieza con valentía: lo que siembres ahora marcará los próximos 9 años.',
      2: 'Año de paciencia y alianzas. Los brotes crecen sin prisa; importan la cooperación y la diplomacia. No fuerces los hechos: escucha y pacta.',
      3: 'Año de expresión y alegría. Comunicación, creatividad, nuevos contactos. Date a conocer, pero no te disperses.',
      4: 'Año de trabajo y cimientos. Tiempo de orden, disciplina y esfuerzo sólido. Construye paso a paso: dará fruto.',
      5: 'Año de cambios y libertad. Viajes, giros inesperados, nuevas oportunidades. Sé flexible y abierto, sin perder la cabeza.',
      6: 'Año de familia y responsabilidad. El hogar, los seres queridos y los compromisos pasan a primer plano. Crea armonía y ayuda a quienes te rodean.',
      7: 'Año de reflexión y trabajo interior. Estudio, análisis, búsqueda espiritual, tiempo a solas. Busca la esencia, no lo externo.',
      8: 'Año de fuerza y resultados. Dinero, carrera y reconocimiento: tiempo de cosechar. Actúa con decisión y honestidad.',
      9: 'Año de cierre y liberación. Balance, dejar ir lo viejo, despedirse de lo que sobra. Cierra ciclos: se acerca un nuevo comienzo.'
    },
    ui: {
      errDate: 'Indique la fecha de nacimiento.', lifePathTitle: 'Número del camino de vida — ', rawSum: 'Suma de los dígitos: ',
      strengths: 'Fortalezas', weaknesses: 'Debilidades', career: 'Carrera y ámbitos', relationships: 'Relaciones',
      health: 'Salud', challenge: 'Reto principal', advice: 'Consejo:', byName: 'Números del nombre',
      expression: 'Expresión (destino)', soul: 'Número del alma', personality: 'Número de la personalidad',
      addName: 'Añada su nombre arriba para ver los números de expresión, alma y personalidad.',
      personalYear: 'Año personal', dayLabel: 'Número del día de nacimiento', dayText: 'Un talento innato — un matiz más del camino de vida.'
    }
  },
  zh: {
    titles: {
      1: '领袖', 2: '外交家', 3: '创造者', 4: '建设者', 5: '探索者', 6: '守护者',
      7: '思想者', 8: '巨擘', 9: '人道主义者', 11: '直觉大师', 22: '建造大师', 33: '导师大师'
    },
    lp: {
      1: { e: '意志与主动之数。你生来引领而非追随：自己的想法、自己的道路、自己的节奏。' },
      2: { e: '结合与感受之数。你的力量不在施压，而在连接、调和与支持。' },
      3: { e: '表达与喜悦之数。你用言语、形象和创造力感染他人。' },
      4: { e: '秩序与劳动之数。你一步一步建造可靠之物，在别人放弃的地方坚持。' },
      5: { e: '自由与变化之数。条条框框让你窒息——你活在行动、经历与新鲜之中。' },
      6: { e: '关怀与责任之数。你撑起家庭、他人、和谐与美。' },
      7: { e: '思考与深度之数。你寻找本质而非表面：分析、意义、真理。' },
      8: { e: '权力与物质之数。你能够驾驭庞大的资源、金钱和人。' },
      9: { e: '圆满与仁爱之数。你的思考超越自我——理想、服务、共同福祉。' },
      11: { e: '直觉大师数（基础为2）。高度敏感、灵感充沛，是思想的传导者。' },
      22: { e: '建造大师数（基础为4）。能把宏大构想化为物质现实。' },
      33: { e: '导师大师数（基础为6）。以爱服务、疗愈，以及最高层次的指引。' }
    },
    roles: {
      expression: {
        1: '你表现为领袖和开拓者',
        2: '你表现为调停者和可靠的伙伴',
        3: '你表现为创造者和充满灵感的讲述者',
        4: '你表现为建设者和组织者',
        5: '你表现为探索者和变革的推动者',
        6: '你表现为守护者和和谐的维护者',
        7: '你表现为思想者和研究者',
        8: '你表现为管理者和财富的创造者',
        9: '你表现为人道主义者和导师',
        11: '你表现为激励者和引路人',
        22: '你表现为大型体系的建造者',
        33: '你表现为导师和疗愈者'
      },
      soul: {
        1: '内心深处你想成为第一并保持自由',
        2: '内心深处你渴望爱、结合与安宁',
        3: '内心深处你渴望喜悦与表达',
        4: '内心深处你渴望稳定与秩序',
        5: '内心深处你渴望自由与新体验',
        6: '内心深处你渴望关怀他人并被需要',
        7: '内心深处你渴望理解事物的本质',
        8: '内心深处你渴望认可与影响力',
        9: '内心深处你渴望服务他人与世界',
        11: '内心深处你渴望传递光与灵感',
        22: '内心深处你渴望留下长久的印记',
        33: '你的心渴望以爱疗愈'
      },
      personality: {
        1: '在外人眼中你坚强而独立',
        2: '在外人眼中你温和而友善',
        3: '在外人眼中你耀眼而迷人',
        4: '在外人眼中你可靠而稳重',
        5: '在外人眼中你活泼而热爱自由',
        6: '在外人眼中你温暖而体贴',
        7: '在外人眼中你内敛而神秘',
        8: '在外人眼中你自信而有影响力',
        9: '在外人眼中你睿智而宽厚',
        11: '在外人眼中你细腻而富有灵感',
        22: '在外人眼中你专注而有格局',
        33: '在外人眼中你明亮而包容'
      }
    },
    py: {
      1: '开始与播种之年。新的循环、新的项目、独立自主。大胆开始——现在种下的将决定未来9年。',
      2: '耐心与合作之年。幼苗慢慢长大，合作与外交很重要。不要急于求成——倾听并协商。',
      3: '表达与喜悦之年。交流、创作、新的相识。展现自己，但不要分散精力。',
      4: '劳动与奠基之年。秩序、纪律与踏实工作的时期。一步一步建设——付出终有回报。',
      5: '变化与自由之年。旅行、意外转折、新机会。保持灵活开放，但别失去理智。',
      6: '家庭与责任之年。家、亲人与义务成为重点。营造和谐，帮助身边的人。',
      7: '沉思与内省之年。学习、分析、灵性探索、更多独处。不追逐外在——寻找本质。',
      8: '力量与成果之年。金钱、事业与认可——收获的时候到了。果断而诚实地行动。',
      9: '完结与释放之年。总结、放下旧事、告别多余。结束循环——新的开始就在前方。'
    },
    ui: {
      errDate: '请输入出生日期。', lifePathTitle: '生命灵数 — ', rawSum: '日期数字之和：',
      strengths: '优点', weaknesses: '缺点', career: '事业与领域', relationships: '感情关系',
      health: '健康', challenge: '主要课题', advice: '建议：', byName: '姓名数字',
      expression: '表达数（命运数）', soul: '灵魂数', personality: '人格数',
      addName: '在上方填写姓名，即可看到表达数、灵魂数和人格数。',
      personalYear: '个人流年', dayLabel: '生日数', dayText: '天赋才能——为生命灵数增添色彩。'
    }
  },
  hi: {
    titles: {
      1: 'नेता', 2: 'राजनयिक', 3: 'सर्जक', 4: 'निर्माता', 5: 'खोजी', 6: 'संरक्षक',
      7: 'विचारक', 8: 'धनाधिपति', 9: 'मानवतावादी', 11: 'मास्टर अंतर्ज्ञानी', 22: 'मास्टर निर्माता', 33: 'मास्टर शिक्षक'
    },
    lp: {
      1: { e: 'इच्छाशक्ति और पहल का अंक। आप नेतृत्व के लिए जन्मे हैं, अनुसरण के लिए नहीं: अपना विचार, अपना मार्ग, अपनी गति।' },
      2: { e: 'मेल और संवेदना का अंक। आपकी शक्ति दबाव में नहीं, बल्कि जोड़ने, संतुलित करने और सहारा देने में है।' },
      3: { e: 'आत्म-अभिव्यक्ति और आनंद का अंक। आप शब्द, छवि और रचनात्मकता से ऊर्जा फैलाते हैं।' },
      4: { e: 'व्यवस्था और परिश्रम का अंक। आप कदम-दर-कदम टिकाऊ चीज़ें बनाते हैं, जहाँ दूसरे छोड़ देते हैं।' },
      5: { e: 'स्वतंत्रता और परिवर्तन का अंक। सीमाएँ आपको तंग करती हैं — आप गति, अनुभव और नवीनता से जीते हैं।' },
      6: { e: 'देखभाल और ज़िम्मेदारी का अंक। आप घर, लोगों, सामंजस्य और सौंदर्य को संभालते हैं।' },
      7: { e: 'चिंतन और गहराई का अंक। आप सतह नहीं, सार खोजते हैं: विश्लेषण, अर्थ, सत्य।' },
      8: { e: 'शक्ति और भौतिकता का अंक। आप बड़े संसाधनों, धन और लोगों का प्रबंधन कर सकते हैं।' },
      9: { e: 'पूर्णता और मानवता का अंक। आप स्वयं से आगे सोचते हैं — विचार, सेवा, सर्वहित।' },
      11: { e: 'अंतर्ज्ञान का मास्टर अंक (आधार 2)। तीव्र संवेदनशीलता, प्रेरणा, विचारों का माध्यम।' },
      22: { e: 'निर्माता का मास्टर अंक (आधार 4)। बड़े विचारों को भौतिक वास्तविकता में बदलने की क्षमता।' },
      33: { e: 'शिक्षक का मास्टर अंक (आधार 6)। प्रेम, उपचार और सर्वोच्च मार्गदर्शन के माध्यम से सेवा।' }
    },
    roles: {
      expression: {
        1: 'आप एक नेता और अग्रदूत के रूप में प्रकट होते हैं',
        2: 'आप एक शांतिदूत और विश्वसनीय साथी के रूप में प्रकट होते हैं',
        3: 'आप एक सर्जक और प्रेरित कथाकार के रूप में प्रकट होते हैं',
        4: 'आप एक निर्माता और संगठक के रूप में प्रकट होते हैं',
        5: 'आप एक खोजी और परिवर्तन के वाहक के रूप में प्रकट होते हैं',
        6: 'आप सामंजस्य के संरक्षक के रूप में प्रकट होते हैं',
        7: 'आप एक विचारक और शोधकर्ता के रूप में प्रकट होते हैं',
        8: 'आप एक प्रबंधक और समृद्धि के निर्माता के रूप में प्रकट होते हैं',
        9: 'आप एक मानवतावादी और मार्गदर्शक के रूप में प्रकट होते हैं',
        11: 'आप एक प्रेरक और पथप्रदर्शक के रूप में प्रकट होते हैं',
        22: 'आप बड़ी प्रणालियों के निर्माता के रूप में प्रकट होते हैं',
        33: 'आप एक शिक्षक और उपचारक के रूप में प्रकट होते हैं'
      },
      soul: {
        1: 'भीतर से आप प्रथम और स्वतंत्र होना चाहते हैं',
        2: 'भीतर से आप प्रेम, मेल और शांति चाहते हैं',
        3: 'भीतर से आप आनंद और अभिव्यक्ति चाहते हैं',
        4: 'भीतर से आप स्थिरता और व्यवस्था चाहते हैं',
        5: 'भीतर से आप स्वतंत्रता और नए अनुभव चाहते हैं',
        6: 'भीतर से आप देखभाल करना और ज़रूरी होना चाहते हैं',
        7: 'भीतर से आप चीज़ों का सार समझना चाहते हैं',
        8: 'भीतर से आप मान्यता और प्रभाव चाहते हैं',
        9: 'भीतर से आप लोगों और संसार की सेवा करना चाहते हैं',
        11: 'भीतर से आप प्रकाश और प्रेरणा फैलाना चाहते हैं',
        22: 'भीतर से आप स्थायी छाप छोड़ना चाहते हैं',
        33: 'आपका हृदय प्रेम से उपचार करना चाहता है'
      },
      personality: {
        1: 'बाहर से आप एक मज़बूत और स्वतंत्र व्यक्ति लगते हैं',
        2: 'बाहर से आप एक कोमल और मिलनसार व्यक्ति लगते हैं',
        3: 'बाहर से आप एक उज्ज्वल और आकर्षक व्यक्ति लगते हैं',
        4: 'बाहर से आप एक भरोसेमंद और ठोस व्यक्ति लगते हैं',
        5: 'बाहर से आप एक जीवंत और स्वतंत्रता-प्रेमी व्यक्ति लगते हैं',
        6: 'बाहर से आप एक स्नेही और परवाह करने वाले व्यक्ति लगते हैं',
        7: 'बाहर से आप एक संयमी और रहस्यमय व्यक्ति लगते हैं',
        8: 'बाहर से आप एक आत्मविश्वासी और प्रभावशाली व्यक्ति लगते हैं',
        9: 'बाहर से आप एक बुद्धिमान और उदार व्यक्ति लगते हैं',
        11: 'बाहर से आप एक सूक्ष्म और प्रेरित व्यक्ति लगते हैं',
        22: 'बाहर से आप एक केंद्रित और विशाल दृष्टि वाले व्यक्ति लगते हैं',
        33: 'बाहर से आप एक उज्ज्वल और स्वीकार करने वाले व्यक्ति लगते हैं'
      }
    },
    py: {
      1: 'आरंभ और बीज बोने का वर्ष। नया चक्र, नई परियोजनाएँ, आत्मनिर्भरता। साहस से शुरू करें — अभी जो बोएँगे वही अगले 9 वर्ष तय करेगा।',
      2: 'धैर्य और साझेदारी का वर्ष। अंकुर धीरे-धीरे बढ़ते हैं; सहयोग और कूटनीति ज़रूरी है। जल्दबाज़ी न करें — सुनें और समझौता करें।',
      3: 'अभिव्यक्ति और आनंद का वर्ष। संवाद, रचनात्मकता, नए परिचय। स्वयं को प्रकट करें, पर बिखरें नहीं।',
      4: 'परिश्रम और नींव का वर्ष। व्यवस्था, अनुशासन और ठोस काम का समय। कदम-दर-कदम बनाएँ — मेहनत रंग लाएगी।',
      5: 'परिवर्तन और स्वतंत्रता का वर्ष। यात्राएँ, अनपेक्षित मोड़, नए अवसर। लचीले और खुले रहें — पर होश न खोएँ।',
      6: 'परिवार और ज़िम्मेदारी का वर्ष। घर, प्रियजन और दायित्व सबसे आगे आते हैं। सामंजस्य बनाएँ और आसपास के लोगों की मदद करें।',
      7: 'चिंतन और आंतरिक कार्य का वर्ष। अध्ययन, विश्लेषण, आध्यात्मिक खोज, एकांत। बाहरी के पीछे न भागें — सार खोजें।',
      8: 'शक्ति और परिणामों का वर्ष। धन, करियर और मान्यता — फल पाने का समय। दृढ़ता और ईमानदारी से कार्य करें।',
      9: 'समापन और मुक्ति का वर्ष। हिसाब-किताब, पुराने को छोड़ना, अनावश्यक से विदा। चक्र पूरे करें — आगे नया आरंभ है।'
    },
    ui: {
      errDate: 'जन्म तिथि दर्ज करें।', lifePathTitle: 'जीवन पथ अंक — ', rawSum: 'तिथि के अंकों का योग: ',
      strengths: 'शक्तियाँ', weaknesses: 'कमज़ोरियाँ', career: 'करियर और क्षेत्र', relationships: 'संबंध',
      health: 'स्वास्थ्य', challenge: 'मुख्य चुनौती', advice: 'सलाह:', byName: 'नाम के अंक',
      expression: 'अभिव्यक्ति (भाग्य)', soul: 'आत्मा अंक', personality: 'व्यक्तित्व अंक',
      addName: 'अभिव्यक्ति, आत्मा और व्यक्तित्व अंक देखने के लिए ऊपर नाम जोड़ें।',
      personalYear: 'व्यक्तिगत वर्ष', dayLabel: 'जन्म दिन अंक', dayText: 'जन्मजात प्रतिभा — जीवन पथ में एक अतिरिक्त रंग।'
    }
  }
};
